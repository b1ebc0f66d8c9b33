/*
 * Presses Enter in a new partner's postal code box and checks that the last title handed over is
 * still the one registered just before. Each case runs on a client and on a company, with a live
 * code, an unknown one, a deleted one and an empty box. The screen must already be in its
 * "INCLUIR" mode with the owner picked when the title is registered, so that nothing done while
 * opening it can be mistaken for the effect of Enter.
 */
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/titulo_entregue.h"

#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include <QDialog>
#include <QLineEdit>

#include <memory>

using namespace arv;
using arv::teste::BancoTeste;
using arv::teste::escolher;
using arv::teste::Servicos;
using cadastros::Ficha;
using cadastros::FichaCadastral;

// Lets the enum travel through the test's data columns.
Q_DECLARE_METATYPE(arv::cadastros::Ficha)

namespace {

// A client and a company to give a partner to, and postal codes live and gone.
const QString kDados = QStringLiteral(
    "INSERT IGNORE INTO ZTR_CIDADE (cMun, CIDADE, cUF, SIT_REG) VALUES (3550308, 'SAO PAULO', 35, 'E');"
    "INSERT INTO ZTR_BAIRRO (cBAIRRO, BAIRRO, cMun, SIT_REG) VALUES (9201, 'BAIRRO TITULO', 3550308, 'E');"
    "INSERT INTO ZTR_CEP_IDTIPO (IDtCEP, TIPO_CEP, SIT_REG) VALUES (96, 'NORMAL', 'E');"
    "INSERT INTO ZTR_CEP (IDcep, CEP, IDtCEP, CLG, ENDERECO, cBAIRRO, SIT_REG) VALUES "
    " (9201, '04078-950', 96, 2, 'RUA TITULO', 9201, 'E'), (9202, '04078-951', 96, 2, 'RUA FECHADA', 9201, 'X');"
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IDcep, SIT_REG) VALUES "
    " (9200, 'CLIENTE TITULO TESTE LTDA', 1, 1, 'J', '11.222.333/0001-81', 9201, 'E');"
    "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, CLASSE, CNPJ, IDcep, EaSis, SIT_REG) VALUES "
    " (9200, 'EMPRESA TITULO TESTE LTDA', 10, 1, 'J', '44.555.666/0001-07', 9201, 'N', 'E');");

// Looks the step's text up by number, so the test holds no copy of the caption.
QString passo(qint32 pse)
{
    return teste::valorEm(QStringLiteral("ARVENTIS_DOC"),
                          QStringLiteral("SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"), {pse});
}

} // namespace

// The credit files' partner postal code, looked up on Enter, hands no title over:
// the last title another screen handed over stays the one the registries find.
class tst_FichasTituloEntregue : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    // Opens the file, picks the step for a new partner, searches the fixture's owner and clicks
    // its row 9200. Returns null when the screen did not open or the search did not end; with no
    // such row the screen comes back unclicked, and the caller's check of the mode catches that.
    std::unique_ptr<FichaCadastral> novoSocio(Ficha f)
    {
        if (f == Ficha::Cliente)
            cadastros::abrirFinanceiroFrmCadastroClienteFichaCadastral(sessao_, nullptr);
        else
            cadastros::abrirFinanceiroFrmCadastroEmpresaFichaCadastral(sessao_, nullptr);
        std::unique_ptr<FichaCadastral> t(qobject_cast<FichaCadastral *>(Servicos::atual().navegador.ultima()));
        if (!t)
            return t;
        // The returned pointer owns the screen, so closing must not delete it.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        escolher(t->CMBSEL, passo(f == Ficha::Cliente ? 1014 : 2240));
        t->FRAGRID->TXTPESQUISA->setText(f == Ficha::Cliente ? QStringLiteral("CLIENTE TITULO")
                                                             : QStringLiteral("EMPRESA TITULO"));
        t->PESQUISA->pesquisar();
        if (!t->PESQUISA->aguardarPesquisa())
            return {};
        // Row 0 holds the headings.
        for (int r = 1; r <= t->GRIDDADOS->linhasDados(); ++r)
            if (t->GRIDDADOS->texto(r, 0) == u"9200")
                teste::clicarLinha(t->GRIDDADOS, r);
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        sessao_.CUS = 7;
        sessao_.data = QDate(2024, 5, 10);
        BancoTeste::atual().executarScript(QStringLiteral("arventis"), kDados);
    }
    // Forgets the dialogs and messages of the row before, since the last dialog opened is taken as
    // the screen.
    void init() { Servicos::atual().limpar(); }

    void enterNaoEntregaTitulo_data()
    {
        QTest::addColumn<Ficha>("ficha");
        QTest::addColumn<QString>("cep");
        for (const Ficha f : {Ficha::Cliente, Ficha::Empresa}) {
            const QByteArray p = f == Ficha::Cliente ? "client " : "company ";
            QTest::newRow(QByteArray(p + "code found").constData()) << f << "04078950";
            QTest::newRow(QByteArray(p + "code unknown").constData()) << f << "01001000";
            // This code is stored, but its row is marked 'X', unlike the code of the row above,
            // which is not in the fixture.
            QTest::newRow(QByteArray(p + "code gone").constData()) << f << "04078951";
            QTest::newRow(QByteArray(p + "nothing typed").constData()) << f << "";
        }
    }
    void enterNaoEntregaTitulo()
    {
        QFETCH(Ficha, ficha);
        QFETCH(QString, cep);
        auto t = novoSocio(ficha);
        QVERIFY(t);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        const QString entregue = QStringLiteral("CADASTRO ADMINISTRADORA");
        // Registered after the screen is ready, so a different title at the end can come only from
        // the Enter.
        ui::TituloEntregue::registrar(entregue);
        // Remembered to tell a dialog opened by Enter from the screen itself.
        QDialog *antes = Servicos::atual().navegador.ultima();
        t->ENDERECO->MSKCEP->setText(cep);
        QTest::keyClick(t->ENDERECO->MSKCEP, Qt::Key_Return);
        QCOMPARE(ui::TituloEntregue::ultimo(), entregue);
        QDialog *depois = Servicos::atual().navegador.ultima();
        // Closes just what Enter opened; the screen stays with its owner.
        if (depois != antes && depois)
            depois->close();
    }
};

ARV_TEST_MAIN(tst_FichasTituloEntregue)
#include "tst_fichas_titulo_entregue.moc"
