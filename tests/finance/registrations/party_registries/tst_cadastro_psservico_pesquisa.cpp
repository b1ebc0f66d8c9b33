// The service-provider registry's search by a criterion: the keys its value box
// takes, and the code a value picked from a list stands for.
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"

#include "parties/pesquisa_partes.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using cadastros::SIS_FRMCADASTRO_PSSERVICO;

namespace {

const QString kConsulta = QStringLiteral("CRS02-CONSULTAR PSSERVICO");
const QString kNaoLocalizado = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA PESQUISA INFORMADA");

// Two fields of work, the second to be removed while its name is on the list.
const QString kAtuacoes = QStringLiteral(
    "INSERT INTO SIS_RS_ATUA (cATUA, NOME_ATUACAO, SIT_REG) VALUES (931, 'CAMPO FIXO', 'E'), "
    "(932, 'CAMPO EFEMERO', 'E');");

} // namespace

class tst_CadastroPsservicoPesquisa : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    std::unique_ptr<SIS_FRMCADASTRO_PSSERVICO> abrirCriterios()
    {
        cadastros::abrirSisFrmCadastroPsservico(sessao_, nullptr);
        auto *t = qobject_cast<SIS_FRMCADASTRO_PSSERVICO *>(Servicos::atual().navegador.ultima());
        if (!t)
            return nullptr;
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        escolher(t->CMBSEL, kConsulta);
        escolher(t->CMBOPCAO, QStringLiteral("OUTROS"));
        return std::unique_ptr<SIS_FRMCADASTRO_PSSERVICO>(t);
    }

    // The codes of the providers the search lists.
    static QStringList buscar(SIS_FRMCADASTRO_PSSERVICO *t)
    {
        t->BTPESQUISAR->click();
        [&] { QVERIFY(t->PESQUISA->aguardarPesquisa()); }();
        QStringList c;
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            c << t->GRIDDADOS->texto(r, 0);
        return c;
    }

    static void inserirPrestadores()
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO SIS_RS_PSSERVICO (CRS, IDcRS, IDtRS, RAZAO_SOCIAL, FANTASIA, ETIQUETA, CLASSE, "
                           "TELEFONE, FAX, cATUA, SIT_REG) VALUES "
                           "(61, 2, 26, 'PRESTADOR FIXO', 'FIXO', 'F', 'J', '____-____', '____-____', 931, 'E'), "
                           "(62, 2, 26, 'PRESTADOR EFEMERO', 'EFEMERO', 'E', 'J', '____-____', '____-____', 932, "
                           "'E')"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
    }
    void init()
    {
        Servicos::atual().limpar();
        BancoTeste::atual().limpar(QStringLiteral("arventis"), {QStringLiteral("SIS_RS_PSSERVICO")});
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_ATUA WHERE cATUA IN (931, 932);")
                                               + kAtuacoes);
    }
    void cleanupTestCase()
    {
        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_ATUA WHERE cATUA IN (931, 932);"));
    }

    // The search button still shown from another criterion, with a postal code
    // typed but not looked up: the click looks the typed code up and searches by
    // it; a code not registered says so, lists nothing and keeps the button.
    void cepDigitadoSemEnter_data()
    {
        QTest::addColumn<QString>("cep");
        QTest::addColumn<QStringList>("codigos");
        QTest::newRow("registered") << "04087932" << QStringList{"62"};
        QTest::newRow("not registered") << "99999999" << QStringList{};
    }
    void cepDigitadoSemEnter()
    {
        QFETCH(QString, cep);
        QFETCH(QStringList, codigos);
        inserirPrestadores();
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep IN (9931, 9932);"
                           "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, SIT_REG) VALUES "
                           "(9931, '04087-931', 1, 2, 'DOS PRESTADORES', 'E'), (9932, '04087-932', 1, 2, "
                           "'DOS SERVIÇOS', 'E');"
                           "UPDATE SIS_RS_PSSERVICO SET IDcep = 9931 WHERE CRS = 61;"
                           "UPDATE SIS_RS_PSSERVICO SET IDcep = 9932 WHERE CRS = 62;"));
        const auto fim = qScopeGuard([] {
            BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                               QStringLiteral("DELETE FROM ZTR_CEP WHERE IDcep IN (9931, 9932);"));
        });
        auto t = abrirCriterios();
        QVERIFY(t);
        escolher(t->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        QTest::keyClicks(t->TXTOPCAO, QStringLiteral("61"));
        QTest::keyClick(t->TXTOPCAO, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isHidden());
        escolher(t->CMBSELPESQUISA, QStringLiteral("CEP"));
        t->MSKCEP_PESQUISA->setText(cep);
        QCOMPARE(t->MSKCEP_PESQUISA->vazia(), false);
        QVERIFY(t->LBLCODPESQUISA.isEmpty());
        QCOMPARE(buscar(t.get()), codigos);
        QCOMPARE(t->BTPESQUISAR->isHidden(), !codigos.isEmpty());
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 codigos.isEmpty() ? QStringList{QStringLiteral("CEP ,NÃO LOCALIZADO NO CADASTRO DE CEP ATUAL !")}
                                   : QStringList{});
    }

    // Digits, letters and blanks go into the value box; a comma or a full stop
    // never does, and the state registration and the identity card take digits only.
    void teclasDoValor_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        QTest::newRow("code with a letter") << "CODIGO" << "6A1" << "6A1";
        QTest::newRow("code without comma or point") << "CODIGO" << "6,1." << "61";
        QTest::newRow("street") << "ENDEREÇO_RUA" << "R. DAS FLORES" << "R DAS FLORES";
        QTest::newRow("number") << "ENDEREÇO_NR" << "10-A" << "10-A";
        QTest::newRow("identity card") << "RG" << "12A 3.4" << "1234";
        QTest::newRow("state registration") << "INSCR.ESTADUAL" << "1B2,3" << "123";
    }
    void teclasDoValor()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        auto t = abrirCriterios();
        QVERIFY(t);
        escolher(t->CMBSELPESQUISA, criterio);
        QVERIFY(t->TXTOPCAO->isVisibleTo(t.get()));
        QTest::keyClicks(t->TXTOPCAO, teclas);
        QCOMPARE(t->TXTOPCAO->text(), texto);
    }

    // Enter in a criterion box shows "&Pesquisar" inside the box's guard: after a
    // failure the screen runs it no more.
    void enterDosCriterios_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("caixa");
        QTest::newRow("code") << "CODIGO" << "TXTOPCAO";
        QTest::newRow("CNPJ") << "CNPJ" << "MSKCNPJ_PESQUISA";
        QTest::newRow("CPF") << "CPF" << "MSKCPF_PESQUISA";
        QTest::newRow("phone") << "FONE" << "MSKFONE_PESQUISA";
    }
    void enterDosCriterios()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, caixa);
        auto t = abrirCriterios();
        QVERIFY(t);
        escolher(t->CMBSELPESQUISA, criterio);
        auto *box = t->findChild<QLineEdit *>(caixa);
        QVERIFY(box && box->isVisibleTo(t.get()));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));

        t->BTPESQUISAR->hide();
        t->guardar(QStringLiteral("T-TESTE"), QStringLiteral("TESTE"), [] { throw std::runtime_error("falha de teste"); });
        QVERIFY(Servicos::atual().encerramento.encerrada());
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t.get()));
        Servicos::atual().encerramento.limpar();
    }

    // A code that is no number breaks nothing: it finds no provider.
    void codigoComLetra()
    {
        inserirPrestadores();
        auto t = abrirCriterios();
        QVERIFY(t);
        escolher(t->CMBSELPESQUISA, QStringLiteral("CODIGO"));
        QTest::keyClicks(t->TXTOPCAO, QStringLiteral("6A1"));
        QCOMPARE(buscar(t.get()), QStringList());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), kNaoLocalizado);
        t->TXTOPCAO->clear();
        QTest::keyClicks(t->TXTOPCAO, QStringLiteral("61"));
        QCOMPARE(buscar(t.get()), QStringList{QStringLiteral("61")});
    }

    // The value picked stands for the code its table holds for that name when it
    // is picked: a field of work removed since the list was filled gives "0" and
    // finds no provider.
    void valorSemLinha()
    {
        inserirPrestadores();
        auto t = abrirCriterios();
        QVERIFY(t);
        escolher(t->CMBSELPESQUISA, QStringLiteral("ATUAÇÃO"));
        QVERIFY(t->CMBPESQUISA->findText(QStringLiteral("CAMPO EFEMERO")) >= 0);
        escolher(t->CMBPESQUISA, QStringLiteral("CAMPO FIXO"));
        QCOMPARE(t->LBLCODPESQUISA, QStringLiteral("931"));
        QCOMPARE(buscar(t.get()), QStringList{QStringLiteral("61")});

        BancoTeste::atual().executarScript(QStringLiteral("arventis"),
                                           QStringLiteral("DELETE FROM SIS_RS_ATUA WHERE cATUA = 932;"));
        escolher(t->CMBPESQUISA, QStringLiteral("CAMPO EFEMERO"));
        QCOMPARE(t->LBLCODPESQUISA, QStringLiteral("0"));
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t.get()));
        QCOMPARE(buscar(t.get()), QStringList());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), kNaoLocalizado);
    }
};

ARV_TEST_MAIN(tst_CadastroPsservicoPesquisa)
#include "tst_cadastro_psservico_pesquisa.moc"
