// The settlement screen's entry rules: the company caption, the lists that are
// only picked from, the payment's date, adjustment boxes and required fields,
// the frames of each mode, and the tags a failing handler is logged under.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "fixture_baixa.h"

#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>

#include <functional>
#include <memory>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste;
using namespace arv::teste::baixa;
using Tela = arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA;
using namespace Qt::Literals::StringLiterals;

using PreparoTela = std::function<void(Tela &)>;
Q_DECLARE_METATYPE(PreparoTela)

namespace {

void escolherPrimeiro(QComboBox *c)
{
    QVERIFY2(c->count() > 0, qPrintable(c->objectName()));
    c->setCurrentIndex(0);
    Q_EMIT c->activated(0);
}

// The caption of a frame that reads the text given, shown.
QLabel *legendaVisivel(QWidget *quadro, const QString &texto)
{
    for (QLabel *l : quadro->findChildren<QLabel *>())
        if (l->text() == texto && l->isVisible())
            return l;
    return nullptr;
}

int linhaDoTitulo(ui::Grade *g, const QString &numero)
{
    for (int r = 1; r < g->linhas(); ++r)
        if (g->texto(r, 0) == numero)
            return r;
    return -1;
}

db::Sessao sessaoTela()
{
    db::Sessao s = sessao();
    s.usuario = QStringLiteral("DEMO");
    return s;
}

} // namespace

class tst_BaixaTelaEntradas : public QObject {
    Q_OBJECT

    // The invoices' settlement on the test bank, its search face open.
    void informarFaturas()
    {
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
    }

    // The process's search face, its first step on the test bank where it asks for one.
    void informarNo(const QString &contexto)
    {
        tela->abrirProcesso(contexto);
        if (tela->LBLPROCESSO == u"INICIAR"_s) {
            escolherPrimeiro(tela->CMBSEL);
            escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
            tela->BtConfirmar->click();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        rodar(QStringLiteral(
            "UPDATE FIN_CONTA SET DV_CTA = '4' WHERE cCTA = 1;"
            "DELETE FROM sis_rs_instituicao_financeira WHERE CRS = 901;"
            "INSERT INTO sis_rs_instituicao_financeira (CRS, RAZAO_SOCIAL, AGENCIA, NR_BCO, SIT_REG) VALUES "
            "(901, 'BB AGENCIA CENTRO', '0001-9', 1, 'E');"
            "DELETE FROM FIN_CONTA_CTACC_BANCARIA WHERE cCTA = 1;"
            "INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, SIT_REG) VALUES (1, 901, 'E');"));
        db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 0)); });
    }

    void init()
    {
        limparBaixa();
        carregarTitulos();
        Servicos::atual().mensagens.limpar();
        tela = std::make_unique<Tela>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        tela->INICIAR_TELA();
    }

    void cleanup() { tela.reset(); }

    // The company narrows the search while one is chosen; a click on "EMPRESA" empties
    // the choice, and the next search lists every company's titles again.
    void empresaLimpaPelaLegenda()
    {
        rodar(QStringLiteral(
            "DELETE FROM SIS_RS_EMPRESA WHERE CRS IN (1, 2);"
            "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, SIT_REG) VALUES "
            "(1, 'EMPRESA UM LTDA', 'UM', 10, 'E'), (2, 'EMPRESA DOIS LTDA', 'DOIS', 10, 'E');"
            "INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, cRS, CE, DOCUMENTO, DT_RECEITA, vRECEITA, SPS, SIT_REG) VALUES "
            "(5001, 1, 100, 2, 'NF 510', '2024-01-05', 50.00, 790, 'E');"
            "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_PPGTO, vFATURA, cMO, CFMO, OPFI, "
            "SPS, SIT_REG, DT_EM) VALUES (511, 5001, '001/001', '2024-01-25', '2024-01-25', 50.00, 1, 1, 3, 790, 'E', "
            "'2024-01-05');"));
        informarFaturas();
        const auto titulos = [this] {
            QStringList r;
            for (int l = 1; l <= tela->GRIDDADOS->linhasDados(); ++l)
                r << tela->GRIDDADOS->texto(l, 0);
            r.sort();
            return r;
        };
        escolher(tela->CMBEMPRESA, QStringLiteral("EMPRESA DOIS LTDA"));
        QCOMPARE(tela->LBLCE, QStringLiteral("2"));
        tela->BTPESQUISAR->click();
        QCOMPARE(titulos(), QStringList{QStringLiteral("000000511")});

        QCOMPARE(tela->LBLMFIN_EMPRESA->text(), QStringLiteral("EMPRESA"));
        QTest::mouseClick(tela->LBLMFIN_EMPRESA, Qt::LeftButton);
        QCOMPARE(tela->CMBEMPRESA->currentText(), QString());
        QCOMPARE(tela->LBLCE, QString());
        tela->BTPESQUISAR->click();
        QCOMPARE(titulos(), (QStringList{QStringLiteral("000000501"), QStringLiteral("000000502"),
                                         QStringLiteral("000000503"), QStringLiteral("000000504"),
                                         QStringLiteral("000000511")}));
        rodar(QStringLiteral("DELETE FROM SIS_RS_EMPRESA WHERE CRS IN (1, 2);"));
    }

    // The value box read as a Brazilian amount: with or without the thousands point,
    // blanks around it, it finds the title of that value to the cent and no other;
    // a pasted minus finds no title (none is negative) and never widens the list.
    void valorDoTituloNaPesquisa_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QString>("total");
        const QStringList so511{QStringLiteral("000000511")};
        QTest::newRow("thousands point") << u"1.050,75"_s << so511 << u"1.050,75"_s;
        QTest::newRow("no point") << u"1050,75"_s << so511 << u"1.050,75"_s;
        QTest::newRow("blanks around") << u" 1.050,75 "_s << so511 << u"1.050,75"_s;
        QTest::newRow("one cent less") << u"1.050,74"_s << QStringList{QStringLiteral("000000512")} << u"1.050,74"_s;
        QTest::newRow("pasted minus") << u"-1.050,75"_s << QStringList{} << QString();
    }
    void valorDoTituloNaPesquisa()
    {
        QFETCH(QString, valor);
        QFETCH(QStringList, titulos);
        QFETCH(QString, total);
        rodar(QStringLiteral(
            "INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, cRS, CE, DOCUMENTO, DT_RECEITA, vRECEITA, SPS, SIT_REG) VALUES "
            "(5001, 1, 100, 1, 'NF 510', '2024-01-05', 2101.49, 790, 'E');"
            "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_PPGTO, vFATURA, cMO, CFMO, OPFI, "
            "SPS, SIT_REG, DT_EM) VALUES (511, 5001, '001/002', '2024-01-25', '2024-01-25', 1050.75, 1, 1, 3, 790, 'E', "
            "'2024-01-05'), (512, 5001, '002/002', '2024-01-25', '2024-01-25', 1050.74, 1, 1, 3, 790, 'E', "
            "'2024-01-05');"));
        informarFaturas();
        tela->TXTvDuplFat->setText(valor);
        tela->BTPESQUISAR->show();
        tela->BTPESQUISAR->click();
        QStringList r;
        for (int l = 1; l <= tela->GRIDDADOS->linhasDados(); ++l)
            r << tela->GRIDDADOS->texto(l, 0);
        QCOMPARE(r, titulos);
        QCOMPARE(tela->LBLTOTAL->text(), total);
    }

    // The company picked narrows by its live row's code: a deleted namesake of an
    // earlier code gives none of its own.
    void empresaVivaDoNome()
    {
        rodar(QStringLiteral(
            "DELETE FROM SIS_RS_EMPRESA WHERE CRS IN (1, 2);"
            "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, SIT_REG) VALUES "
            "(1, 'EMPRESA DUPLA LTDA', 'UM', 10, 'X'), (2, 'EMPRESA DUPLA LTDA', 'DOIS', 10, 'E');"));
        const auto semEmpresas =
            qScopeGuard([] { rodar(QStringLiteral("DELETE FROM SIS_RS_EMPRESA WHERE CRS IN (1, 2)")); });
        informarFaturas();
        escolher(tela->CMBEMPRESA, QStringLiteral("EMPRESA DUPLA LTDA"));
        QCOMPARE(tela->LBLCE, QStringLiteral("2"));
    }

    // A company deleted after the list was filled names no live company: the search
    // narrows to none of its titles, and never widens to every company's.
    void empresaExcluidaDepoisDaLista()
    {
        rodar(QStringLiteral(
            "DELETE FROM SIS_RS_EMPRESA WHERE CRS IN (1, 2);"
            "INSERT INTO SIS_RS_EMPRESA (CRS, RAZAO_SOCIAL, FANTASIA, IDtRS, SIT_REG) VALUES "
            "(1, 'EMPRESA UM LTDA', 'UM', 10, 'E'), (2, 'EMPRESA DOIS LTDA', 'DOIS', 10, 'E');"
            "INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, cRS, CE, DOCUMENTO, DT_RECEITA, vRECEITA, SPS, SIT_REG) VALUES "
            "(5001, 1, 100, 2, 'NF 510', '2024-01-05', 50.00, 790, 'E');"
            "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_PPGTO, vFATURA, cMO, CFMO, OPFI, "
            "SPS, SIT_REG, DT_EM) VALUES (511, 5001, '001/001', '2024-01-25', '2024-01-25', 50.00, 1, 1, 3, 790, 'E', "
            "'2024-01-05');"));
        const auto semEmpresas =
            qScopeGuard([] { rodar(QStringLiteral("DELETE FROM SIS_RS_EMPRESA WHERE CRS IN (1, 2)")); });
        informarFaturas();
        QVERIFY(tela->CMBEMPRESA->findText(QStringLiteral("EMPRESA DOIS LTDA")) >= 0);
        rodar(QStringLiteral("UPDATE SIS_RS_EMPRESA SET SIT_REG = 'X' WHERE CRS = 2"));
        escolher(tela->CMBEMPRESA, QStringLiteral("EMPRESA DOIS LTDA"));
        QCOMPARE(tela->LBLCE, QStringLiteral("0"));
        tela->BTPESQUISAR->click();
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 0);
    }

    // The company choice and the paid/pending boxes sit together in the frame
    // "Despesa/Receita" of the search panel.
    void empresaEmSeuQuadro()
    {
        auto *quadro = tela->findChild<QGroupBox *>(QStringLiteral("FRAEMPRESA"));
        QVERIFY(quadro);
        QCOMPARE(quadro->title(), QStringLiteral("Despesa/Receita"));
        for (QWidget *w : std::initializer_list<QWidget *>{tela->LBLMFIN_EMPRESA, tela->CMBEMPRESA, tela->CHKPENDENTE,
                                                          tela->CHKPAGO})
            QVERIFY2(quadro->isAncestorOf(w), qPrintable(w->objectName()));
        QVERIFY(tela->FRAPESQUISA->isAncestorOf(quadro));
    }

    // A handler that fails is logged under its own tag and name.
    void falhasComSuasEtiquetas_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<PreparoTela>("acao");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        const auto escolherItem = [](QComboBox *c, const QString &texto) {
            c->addItem(texto);
            escolher(c, texto);
        };
        QTest::newRow("motivo do estorno") << QStringLiteral("ZTR_ESTORNO") << PreparoTela([=](Tela &t) {
            escolherItem(t.CMBJUSTIFICATIVA, QStringLiteral("UM MOTIVO"));
        }) << QStringLiteral("Y-0454-00046") << QStringLiteral("CMBJUSTIFICATIVA_Click");
        QTest::newRow("operacao") << QStringLiteral("FINZTR_OPFI") << PreparoTela([=](Tela &t) {
            escolherItem(t.CMBOPERACAO_FINANCEIRA, QStringLiteral("UMA OPERACAO"));
        }) << QStringLiteral("X-0706-00082") << QStringLiteral("CMBOPERACAO_FINANCEIRAV_Click ");
        QTest::newRow("moeda") << QStringLiteral("fin_moeda") << PreparoTela([=](Tela &t) {
            escolherItem(t.CMBMOEDAPAGO, QStringLiteral("UMA MOEDA"));
        }) << QStringLiteral("X-0706-00003") << QStringLiteral("CMBMOEDAPAGO_Click ");
        QTest::newRow("empresa") << QStringLiteral("SIS_RS_EMPRESA") << PreparoTela([=](Tela &t) {
            escolherItem(t.CMBEMPRESA, QStringLiteral("UMA EMPRESA"));
        }) << QStringLiteral("F-0063-05135") << QStringLiteral("CMBEMPRESA_Click");
        QTest::newRow("painel da conta") << QStringLiteral("FIN_CONTA_CTACC_BANCARIA") << PreparoTela([](Tela &t) {
            t.BTBAIXAR_FATURA->click();
            escolherPrimeiro(t.CMBSEL);
            escolher(t.CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        }) << QStringLiteral("F-0052-05100") << QStringLiteral("EXIBIR_FRACONTA_CORRENTE");
        QTest::newRow("lista de contas pela opção") << QStringLiteral("FIN_CONTA") << PreparoTela([](Tela &t) {
            t.OPTCCTODAS->click();
        }) << QStringLiteral("F-0052-05093") << QStringLiteral("CARREGAR_CONTACORRENTE");
        QTest::newRow("lista de contas pelo tipo") << QStringLiteral("FIN_CONTA") << PreparoTela([](Tela &t) {
            if (t.CMBTIPO_CONTA->findText(QStringLiteral("CONTA CORRENTE")) < 0)
                t.CMBTIPO_CONTA->addItem(QStringLiteral("CONTA CORRENTE"));
            escolher(t.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        }) << QStringLiteral("F-0052-05093") << QStringLiteral("CARREGAR_CONTACORRENTE");
        QTest::newRow("consistencia") << QStringLiteral("FIN_DESPESA_DUPLICATA") << PreparoTela([](Tela &t) {
            t.MNU_ESTORNAR_Click();
            escolher(t.CMBSEL, QStringLiteral("ESTORNAR BAIXA DA DUPLICATA"));
            t.TXTNUMERO->setText(QStringLiteral("601"));
            t.TXTNUMERO_Enter();
        }) << QStringLiteral("F-0063-0007") << QStringLiteral("CONSISTE");
    }
    void falhasComSuasEtiquetas()
    {
        QFETCH(QString, tabela);
        QFETCH(PreparoTela, acao);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        limparRegistroErros();
        Servicos::atual().limpar();
        const QString fora = QStringLiteral("tst_tabela_fora");
        // The consistency case renames only at its last step, once the screen is ready for it.
        const bool noFim = tabela == u"FIN_DESPESA_DUPLICATA";
        if (!noFim)
            rodar(QStringLiteral("RENAME TABLE %1 TO %2").arg(tabela, fora));
        struct Volta {
            QString de, para;
            bool *ativa;
            ~Volta()
            {
                if (*ativa)
                    rodar(QStringLiteral("RENAME TABLE %1 TO %2").arg(de, para));
            }
        };
        bool renomeada = !noFim;
        const Volta volta{fora, tabela, &renomeada};
        if (noFim) {
            tela->MNU_ESTORNAR_Click();
            escolher(tela->CMBSEL, QStringLiteral("ESTORNAR BAIXA DA DUPLICATA"));
            tela->TXTNUMERO->setText(QStringLiteral("601"));
            rodar(QStringLiteral("RENAME TABLE %1 TO %2").arg(tabela, fora));
            renomeada = true;
            tela->TXTNUMERO_Enter();
        } else {
            acao(*tela);
        }
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        Servicos::atual().limpar();
    }

    // The screen opens at the top-left corner, 12000 x 9000 twips, in each mode's face.
    void abreNoAltoAEsquerda()
    {
        QCOMPARE(tela->pos(), QPoint(0, 0));
        QCOMPARE(tela->size(), QSize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000)));
        tela->show();
        retratar(*tela, QStringLiteral("baixa_inicio"));
        informarFaturas();
        retratar(*tela, QStringLiteral("baixa_pesquisa"));
        tela->BTPESQUISAR->click();
        retratar(*tela, QStringLiteral("baixa_resultado"));
    }

    // The command buttons under the captions the screen gives them.
    void legendasDosBotoes()
    {
        const std::pair<QPushButton *, const char *> botoes[] = {
            {tela->botao(ui::Tela::Botao::BTAJUDA), "AJUDA"},
            {tela->botao(ui::Tela::Botao::BtCancelar), "&Cancelar"},
            {tela->botao(ui::Tela::Botao::BTSAIR), "&Sair"},
            {tela->BTBAIXAR_FATURA, "Baixar Fatura"},
            {tela->BTBAIXAR_DUPLICATA, "Baixar Duplicata"},
            {tela->BtBoleto, "Boleto"},
            {tela->BTCONCBCO, "Conciliação Bancaria"},
            {tela->BTRELATORIO, "Relatorio Baixa Pgto"},
            {tela->BtConfirmar, "Confirmar"},
            {tela->BtConcluir, "Concluir"},
            {tela->BTPESQUISAR, "&Pesquisar"}};
        for (const auto &[botao, legenda] : botoes)
            QCOMPARE(botao->text(), QString::fromUtf8(legenda));
        // The statement's cancel tells what it does.
        QCOMPARE(tela->BTCANCELAR_IMP->toolTip(), QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    }

    // A restart keeps the step last chosen (the error registry gets it with any
    // failure) until another is chosen; a new process starts with it too.
    void passoEscolhidoFicaNoRecomeco()
    {
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELECIONAR"));
        QVERIFY(tela->PSE.value_or(0) > 0);
        const qint32 passo = *tela->PSE;
        tela->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela->PSE.value_or(-1), passo);
        tela->MNU_ESTORNAR_Click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INICIAR"));
        QCOMPARE(tela->PSE.value_or(-1), passo);
    }

    // Lists that are only picked from: a typed letter picks nothing.
    void listasSemDigitacao_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::newRow("acao") << QStringLiteral("CMBSEL");
        QTest::newRow("conta") << QStringLiteral("CMBNOME_CONTA");
        QTest::newRow("motivo") << QStringLiteral("CMBJUSTIFICATIVA");
        QTest::newRow("coluna da data") << QStringLiteral("CMBFILTRO");
        QTest::newRow("tipo da data") << QStringLiteral("CMBDATA");
        QTest::newRow("modelo da nota") << QStringLiteral("CMBMODELO_NFFATURA");
        QTest::newRow("documento") << QStringLiteral("CMBDOCUMENTO");
    }
    void listasSemDigitacao()
    {
        QFETCH(QString, lista);
        tela->show();
        tela->BTBAIXAR_FATURA->click();
        auto *c = tela->findChild<QComboBox *>(lista);
        QVERIFY(c);
        if (c->count() < 2)
            c->addItems({QStringLiteral("ALFA"), QStringLiteral("BANCO"), QStringLiteral("FIM")});
        c->setCurrentIndex(0);
        const QString antes = tela->LBLPROCESSO;
        // The first letter of the second item, which a keyboard search would pick.
        QTest::keyClick(c, c->itemText(1).at(0).toLatin1());
        QCOMPARE(c->currentIndex(), 0);
        QCOMPARE(tela->LBLPROCESSO, antes);
    }

    // Letters typed on the screen arrive as capitals, the document number of the
    // search's "Documentos" frame too; the statement file's path keeps what was typed,
    // as a file system that tells the cases apart names the file by it.
    void letrasEmMaiusculas_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("fica");
        QTest::newRow("documento") << "TXTDOCUMENTO" << "AB";
        QTest::newRow("justificativa") << "TXTJUSTIFICATIVA" << "AB";
        QTest::newRow("observacao") << "TXTOBSERVACAO" << "AB";
        QTest::newRow("arquivo") << "TXTARQUIVO" << "ab";
    }
    void letrasEmMaiusculas()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, fica);
        tela->show();
        auto *c = tela->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->setEnabled(true);
        c->clear();
        QTest::keyClicks(c, QStringLiteral("ab"));
        QCOMPARE(c->text(), fica);
    }

    // What each payment box takes as it is typed: the rate both separators as often
    // as typed (its reading is checked before marking), an amount one comma and no
    // point, the date digits only; Enter leaves the rate's text as it was.
    void teclasDoPagamento_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::newRow("cotacao") << "TXTCFMPAGO" << "1.000,5,5X" << "1.000,5,5";
        QTest::newRow("cotacao com pontos") << "TXTCFMPAGO" << "5..2" << "5..2";
        QTest::newRow("juros") << "TXTvJuros" << "1,2.3,A" << "1,23";
        QTest::newRow("desconto") << "TXTvDesc" << "7.5,0" << "75,0";
        QTest::newRow("data") << "MSKDT_PAGO" << "0A1/02X2024" << "01/02/2024";
    }
    void teclasDoPagamento()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        tela->CHKAJUSTE->setChecked(true);
        auto *c = tela->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->clear();
        c->setFocus();
        QTest::keyClicks(c, digitado);
        QTest::keyClick(c, Qt::Key_Return);
        QCOMPARE(c->text(), fica);
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // The payment's entry: a date out of the calendar is emptied on leaving, Enter goes
    // along the adjustment boxes, interest and fine show four places, the required
    // boxes are told as the required-field check tells them, and unticking the
    // adjustment empties all but the other charges.
    void entradaDoPagamento()
    {
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        Servicos::atual().mensagens.limpar();
        tela->MSKDT_PAGO->setText(QStringLiteral("31/02/2024"));
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(tela->MSKDT_PAGO, &saida);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA")});
        QCOMPARE(tela->MSKDT_PAGO->text(), QStringLiteral("__/__/____"));
        tela->OPTVENCTO->click();
        QCOMPARE(tela->MSKDT_PAGO->text(), QStringLiteral("25/01/2024"));

        tela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tela.get()));
        tela->CHKAJUSTE->setChecked(true);
        QVERIFY(tela->FRAAJUSTE->isVisibleTo(tela.get()));
        // Ticked with an empty fine: the required-field check, its title and icon.
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("Informação Obrigatoria Ausente !! Valor da Multa !! não Foi Informado * "
                                            "Informação Obrigatoria!,Por Favor Informe a Informação Solicitada")});
        QCOMPARE(Servicos::atual().mensagens.vistas().back().titulo,
                 QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
        QCOMPARE(Servicos::atual().mensagens.vistas().back().icone, ui::Mensagens::Icone::Alerta);
        QCOMPARE(tela->mQTDE_RECEITA, 0);

        tela->TXTvJuros->setFocus();
        QTest::keyClicks(tela->TXTvJuros, QStringLiteral("10"));
        QTest::keyClick(tela->TXTvJuros, Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->TXTvMulta));
        QCOMPARE(tela->TXTvJuros->text(), QStringLiteral("10,0000"));
        QTest::keyClicks(tela->TXTvMulta, QStringLiteral("5"));
        QTest::keyClick(tela->TXTvMulta, Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->TXTvOutros));
        QTest::keyClicks(tela->TXTvOutros, QStringLiteral("1"));
        QTest::keyClick(tela->TXTvOutros, Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->TXTvDesc));
        QTest::keyClick(tela->TXTvDesc, Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->TXTvDesc));
        QCOMPARE((QStringList{tela->TXTvMulta->text(), tela->LBLvACRE->text(), tela->LBLvDUPLFAT->text()}),
                 (QStringList{QStringLiteral("5,0000"), QStringLiteral("16,00"), QStringLiteral("216,50")}));

        // Given up, the adjustment keeps the other charges' box but no longer counts it.
        tela->CHKAJUSTE->setChecked(false);
        QCOMPARE((QStringList{tela->TXTvJuros->text(), tela->TXTvMulta->text(), tela->TXTvDesc->text(),
                              tela->TXTvOutros->text(), tela->LBLvDUPLFAT->text()}),
                 (QStringList{QString(), QString(), QString(), QStringLiteral("1"), QStringLiteral("200,50")}));
    }

    // "DIA" takes the workstation's clock, "DIA -1" the day before the session date:
    // after midnight in a long session the two part.
    void dataDasOpcoesDoPagamento()
    {
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        db::definirRelogio([] { return QDateTime(QDate(2024, 2, 1), QTime(0, 5)); });
        const auto relogio =
            qScopeGuard([] { db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 0)); }); });
        tela->OPTBaixaDia->click();
        QCOMPARE(tela->MSKDT_PAGO->text(), QStringLiteral("01/02/2024"));
        tela->OPTBaixaAnt->click();
        QCOMPARE(tela->MSKDT_PAGO->text(), sessaoTela().data.addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
        tela->OPTVENCTO->click();
        QCOMPARE(tela->MSKDT_PAGO->text(), QStringLiteral("25/01/2024"));
        // "Outra Data" leaves the date as it stands.
        tela->OPTOUTRADATA->click();
        QCOMPARE(tela->MSKDT_PAGO->text(), QStringLiteral("25/01/2024"));
    }

    // An adjustment box pasted with a text that holds no amount (the keys let only
    // an amount in) keeps it on leaving, and marking refuses it as the missing value
    // it is, where it was shown and marked as a charge of 0,00.
    void encargoColadoSemValor_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("colado");
        QTest::newRow("multa") << "TXTvMulta" << "Valor da Multa" << "ABC";
        QTest::newRow("juros") << "TXTvJuros" << "Valor do Juros" << "ABC";
        QTest::newRow("desconto") << "TXTvDesc" << "Valor de desconto" << "ABC";
        // A pasted minus sign: no charge or discount is negative (the keys let no sign in).
        QTest::newRow("multa negativa") << "TXTvMulta" << "Valor da Multa" << "-1,00";
        QTest::newRow("juros negativos") << "TXTvJuros" << "Valor do Juros" << "-1";
        QTest::newRow("desconto negativo") << "TXTvDesc" << "Valor de desconto" << "-1,00";
    }
    void encargoColadoSemValor()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, legenda);
        QFETCH(QString, colado);
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        tela->CHKAJUSTE->setChecked(true);
        for (QLineEdit *c : {tela->TXTvMulta, tela->TXTvJuros, tela->TXTvDesc})
            c->setText(QStringLiteral("1"));
        auto *c = tela->findChild<QLineEdit *>(caixa);
        QVERIFY(c);
        c->clear();
        c->setFocus();
        c->insert(colado);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c, &saida);
        QCOMPARE(c->text(), colado);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("Informação Obrigatoria Ausente !! ") + legenda
                             + QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a "
                                              "Informação Solicitada")});
        QCOMPARE(tela->mQTDE_RECEITA, 0);
        QVERIFY(!Servicos::atual().encerramento.encerrada());
    }

    // The payment rate's keys let no sign in: a pasted minus is no rate, and marking
    // refuses it with the rate's own message rather than store the title's payment
    // at a rate below zero. A rate typed in either separator is marked as it reads.
    void cotacaoColada_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("gravada");
        QTest::newRow("negativa") << "-5,25" << QString();
        QTest::newRow("negativa com ponto") << "-5.25" << QString();
        QTest::newRow("virgula") << "5,25" << "5.2500";
        QTest::newRow("ponto") << "5.25" << "5.2500";
        QTest::newRow("zero") << "0" << "0.0000";
    }
    void cotacaoColada()
    {
        QFETCH(QString, colado);
        QFETCH(QString, gravada);
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        tela->TXTCFMPAGO->clear();
        tela->TXTCFMPAGO->setFocus();
        tela->TXTCFMPAGO->insert(colado);
        QCOMPARE(tela->TXTCFMPAGO->text(), colado);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        const QString marcada = valor(QStringLiteral(
            "SELECT COALESCE(MAX(CFMPAGO), 'nenhuma') FROM zxtemp_receita_fatura_baixa WHERE NR_FATURA = 502"));
        if (gravada.isEmpty()) {
            QCOMPARE(Servicos::atual().mensagens.textos(),
                     QStringList{QStringLiteral(
                         "A COTAÇÃO INFORMADA NÃO E VALIDA ,POR FAVOR VERIFIQUE A COTAÇÃO DIGITADA")});
            QCOMPARE(tela->mQTDE_RECEITA, 0);
            QCOMPARE(marcada, QStringLiteral("nenhuma"));
            QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->TXTCFMPAGO));
        } else {
            QVERIFY2(tela->mQTDE_RECEITA == 1, qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
            QCOMPARE(marcada.left(gravada.size()), gravada);
        }
    }

    // Other charges, which marking asks for nothing, count a pasted negative as
    // nothing, as text with no amount: the adjusted value stays as without them,
    // and the box, left, shows nothing, as it counts.
    void outrosNegativosNaoContam_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::newRow("negativo") << "-5,00";
        QTest::newRow("sem valor") << "ABC";
    }
    void outrosNegativosNaoContam()
    {
        QFETCH(QString, colado);
        abrirDetalhe(tela->BTBAIXAR_FATURA, QStringLiteral("000000502"));
        tela->CHKAJUSTE->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        for (QLineEdit *c : {tela->TXTvMulta, tela->TXTvJuros, tela->TXTvDesc}) {
            c->setFocus();
            c->setText(QStringLiteral("1"));
            QCoreApplication::sendEvent(c, &saida);
        }
        const QString semOutros = tela->LBLvDUPLFAT->text();
        const QString ajusteSemOutros = tela->LBLvAjuste->text();
        tela->TXTvOutros->setFocus();
        tela->TXTvOutros->insert(colado);
        QCoreApplication::sendEvent(tela->TXTvOutros, &saida);
        QCOMPARE(tela->LBLvDUPLFAT->text(), semOutros);
        QCOMPARE(tela->LBLvAjuste->text(), ajusteSemOutros);
        QCOMPARE(tela->TXTvOutros->text(), QString());
    }

    // The hint line of the input steps in cyan; the settlement's kinds fixed; a new
    // settlement chooses its account afresh; a bank-slip batch shows its account panel.
    void quadrosPorModo()
    {
        QVERIFY(tela->LBLAJUDA->styleSheet().contains(QStringLiteral("#00FFFF")));
        tela->BTBAIXAR_FATURA->click();
        escolherPrimeiro(tela->CMBSEL);
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELECIONAR"));
        QVERIFY(!tela->CMBTIPO_OPCX->isEnabled() && !tela->CMBTIPO_BAIXA->isEnabled());
        QCOMPARE(tela->CMBTIPO_BAIXA->currentText(), QStringLiteral("RECEITA"));
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QVERIFY(!tela->FRACONTA_MOVIMENTO_CORRENTE->isHidden() && !tela->BtConfirmar->isHidden());
        tela->BtConfirmar->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(!tela->TABGERAL->isTabVisible(0));
        // The grid's list carries both its captions.
        auto *gridSel = tela->findChild<QLabel *>(QStringLiteral("LBLGRIDSEL"));
        QVERIFY(gridSel && !gridSel->isHidden());
        QCOMPARE(gridSel->text(), QStringLiteral("Grid Sel"));
        // The clear button is a picture without a caption.
        QVERIFY(tela->BTLIMPA_PESQUISA->text().isEmpty() && !tela->BTLIMPA_PESQUISA->icon().isNull());
        tela->botao(ui::Tela::Botao::BtCancelar)->click();
        escolherPrimeiro(tela->CMBSEL);
        QVERIFY(!tela->FRACONTA_MOVIMENTO->isHidden() && tela->FRACONTA_MOVIMENTO_CORRENTE->isHidden());
        QVERIFY(tela->BtConfirmar->isHidden());

        tela->abrirProcesso(QStringLiteral("BAIXAR BOLETO"));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));
        QVERIFY(tela->TABGERAL->isTabVisible(0) && !tela->FRABAIXA->isEnabled());
        QVERIFY(!tela->FRACONTA_MOVIMENTO_CORRENTE->isHidden() && tela->FRACONTA_MOVIMENTO->isHidden());
    }

    // The search's date block and order: "Ordenar Por" leaves the list unordered, a
    // period's caption empties its box and asks for a new search, Enter goes from the
    // start to the end, a box left with a date out of the calendar is told and
    // emptied (the single date keeps it), and clearing the search drops the kind.
    void datasEOrdemDaPesquisa()
    {
        tela->show();
        tela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tela.get()));
        informarFaturas();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));

        QTest::mouseClick(tela->findChild<QLabel *>(QStringLiteral("LBLMORDENAR")), Qt::LeftButton);
        QCOMPARE(tela->CMBORDENAR->currentText(), QString());

        escolher(tela->CMBDATA, QStringLiteral("PERIODO"));
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->MSKDATAINICIO));
        tela->MSKDATAINICIO->setText(QStringLiteral("31/02/2024"));
        Servicos::atual().mensagens.limpar();
        QTest::keyClick(tela->MSKDATAINICIO, Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->MSKDATAFIM));
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"),
                              QStringLiteral("POR FAVOR INFORME A DATA CORRETA")}));
        QCOMPARE(tela->MSKDATAINICIO->text(), QStringLiteral("__/__/____"));
        tela->MSKDATAFIM->setText(QStringLiteral("10/01/2024"));
        tela->BTPESQUISAR->hide();
        QTest::mouseClick(tela->LBLFIM, Qt::LeftButton);
        QCOMPARE(tela->MSKDATAFIM->text(), QStringLiteral("__/__/____"));
        QVERIFY(!tela->BTPESQUISAR->isHidden());

        escolher(tela->CMBDATA, QStringLiteral("DIA/MES/ANO"));
        QCOMPARE(tela->LBLMDATA->text(), QStringLiteral("DATA(DIA)"));
        tela->MSKDATA->setText(QStringLiteral("31/02/2024"));
        Servicos::atual().mensagens.limpar();
        tela->CMBDATA->setFocus();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 (QStringList{QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"),
                              QStringLiteral("POR FAVOR INFORME A DATA CORRETA")}));
        QCOMPARE(tela->MSKDATA->text(), QStringLiteral("31/02/2024"));

        tela->BTLIMPA_PESQUISA->click();
        QCOMPARE(tela->CMBDATA->currentText(), QString());
        QVERIFY(tela->MSKDATA->isHidden() && tela->MSKDATAINICIO->isHidden());
    }

    // The invoices' search offers the receivable party types with "CLIENTE" chosen; in
    // the income module the one type "RENDA", chosen.
    void tiposDeParteDasFaturas_data()
    {
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("soUm");
        QTest::newRow("financeiro") << u"3"_s << u"CLIENTE"_s << false;
        QTest::newRow("rendas") << u"98"_s << u"RENDA"_s << true;
    }
    void tiposDeParteDasFaturas()
    {
        QFETCH(QString, modulo);
        QFETCH(QString, tipo);
        QFETCH(bool, soUm);
        db::Sessao s = sessaoTela();
        s.CMS = modulo;
        tela = std::make_unique<Tela>(s, QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        tela->INICIAR_TELA();
        informarFaturas();
        QCOMPARE(tela->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(tela->CMBTIPORAZAO->currentText(), tipo);
        QCOMPARE(tela->CMBTIPORAZAO->count() == 1, soUm);
        QCOMPARE(tela->LBLIDtRS, um(u"SELECT IDtRS FROM SIS_RS_IDTIPO WHERE TIPO_RS = ?"_s, {tipo}));
    }

    // The chosen party shows by its name alone, its frame in the place of the
    // frame "RAZÃO SOCIAL" of the two lists; a click on the name brings that back.
    void parteEscolhidaPeloNome()
    {
        rodar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 150;"
                             "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) "
                             "VALUES (150, 'CLIENTE AVULSO', 1, 1, 'E')"));
        const auto apagar = qScopeGuard([] { rodar(QStringLiteral("DELETE FROM SIS_RS_CLIENTE WHERE CRS = 150")); });
        tela->show();
        informarFaturas();
        escolher(tela->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE AVULSO"));
        QCOMPARE(tela->LBLCRS, QStringLiteral("150"));
        QVERIFY(tela->FRAMOSTRARRS->isVisible());
        QCOMPARE(tela->LBLRAZAOSOCIAL->text(), QStringLiteral("CLIENTE AVULSO"));
        QVERIFY(tela->PAINEL->LBLTIPORAZAO->isHidden());
        QCOMPARE(tela->FRAMOSTRARRS->title(), QStringLiteral("RAZAO SOCIAL SELECIONADA"));
        QCOMPARE(tela->FRARAZAOSOCIAL->title(), QStringLiteral("RAZÃO SOCIAL"));
        QVERIFY(!tela->FRARAZAOSOCIAL->isVisible());
        QVERIFY(!tela->FRARAZAOSOCIAL->isAncestorOf(tela->FRAMOSTRARRS));
        QVERIFY(tela->FRARAZAOSOCIAL->isAncestorOf(tela->CMBTIPORAZAO));
        QVERIFY(tela->FRARAZAOSOCIAL->isAncestorOf(tela->CMBRAZAOSOCIAL));
        QTest::mouseClick(tela->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(tela->FRARAZAOSOCIAL->isVisible());
        QVERIFY(!tela->FRAMOSTRARRS->isVisible());
    }

    // A redraw of the search shows the party choice again, the chosen name still in
    // its list and still narrowing the search; the step chosen anew empties the lists,
    // and the search asks for no party then.
    void parteDepoisDeRedesenhar()
    {
        rodar(QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) "
                             "VALUES (150, 'CLIENTE AVULSO', 1, 1, 'E');"
                             "INSERT INTO FIN_RECEITA (NR_RECEITA, IDtRS, cRS, CE, DOCUMENTO, DT_RECEITA, vRECEITA, SPS, "
                             "SIT_REG) VALUES (5100, 1, 150, 1, 'NF 510', '2024-01-05', 80.00, 790, 'E');"
                             "INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_PPGTO, vFATURA, "
                             "cMO, CFMO, OPFI, SPS, SIT_REG, DT_EM) VALUES "
                             "(511, 5100, '001/001', '2024-01-25', '2024-01-25', 80.00, 1, 1, 3, 790, 'E', '2024-01-05')"));
        tela->show();
        informarFaturas();
        escolher(tela->CMBRAZAOSOCIAL, QStringLiteral("CLIENTE AVULSO"));
        QVERIFY(!tela->FRAMOSTRARRS->isHidden());
        tela->BTPESQUISAR->click();
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 1);

        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, u"000000511"_s));
        tela->BTCANCELASEL->click();
        QCOMPARE(tela->LBLPROCESSO, u"VOLTARITEM"_s);
        QVERIFY(tela->FRAMOSTRARRS->isHidden());
        QVERIFY(!tela->PAINEL->FRARAZAO->isHidden() && !tela->FRARAZAOSOCIAL->isHidden());
        QCOMPARE(tela->CMBRAZAOSOCIAL->currentText(), u"CLIENTE AVULSO"_s);
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 1);

        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        QCOMPARE(tela->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(tela->FRAMOSTRARRS->isHidden());
        QCOMPARE(tela->CMBRAZAOSOCIAL->currentText(), QString());
        tela->MSKDT_VENCTO->setText(u"__/__/____"_s);
        tela->BTPESQUISAR->click();
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 5);
    }

    // A click on the type's caption gives the type up: no type, no party, the
    // party list keeps its names, and the search is not asked again.
    void legendaDoTipoDesfazEscolha()
    {
        tela->show();
        informarFaturas();
        QCOMPARE(tela->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        QVERIFY(!tela->LBLIDtRS.isEmpty());
        const int nomes = tela->CMBRAZAOSOCIAL->count();
        QVERIFY(nomes > 0);
        tela->BTPESQUISAR->hide();
        QTest::mouseClick(tela->PAINEL->LBLMTIPORAZAO, Qt::LeftButton);
        QCOMPARE(tela->CMBTIPORAZAO->currentText(), QString());
        QCOMPARE(tela->CMBRAZAOSOCIAL->currentText(), QString());
        QVERIFY(tela->LBLIDtRS.isEmpty() && tela->LBLCRS.isEmpty());
        QCOMPARE(tela->CMBRAZAOSOCIAL->count(), nomes);
        QVERIFY(tela->BTPESQUISAR->isHidden());
    }

    // A period whose boxes still read empty narrows nothing: the list is the one
    // without a kind of date.
    void periodoVazioNaoFiltra_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::newRow("as duas vazias") << u"__/__/____"_s << u"__/__/____"_s;
        QTest::newRow("so o inicio") << u"01/01/2024"_s << u"__/__/____"_s;
        QTest::newRow("so o fim") << u"__/__/____"_s << u"31/01/2024"_s;
    }
    void periodoVazioNaoFiltra()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        informarFaturas();
        tela->BTPESQUISAR->click();
        const int todos = tela->GRIDDADOS->linhasDados();
        QVERIFY(todos > 0);
        escolher(tela->CMBDATA, u"PERIODO"_s);
        tela->MSKDATAINICIO->setText(inicio);
        tela->MSKDATAFIM->setText(fim);
        Servicos::atual().mensagens.limpar();
        tela->BTPESQUISAR->click();
        QVERIFY(Servicos::atual().mensagens.textos().isEmpty());
        QCOMPARE(tela->GRIDDADOS->linhasDados(), todos);
    }

    // The title's boxes of the search, each checked as it is left: an invoice note or
    // a bill that does not exist, an issue date after today, a date out of the
    // calendar are told and emptied; an invoice number is not looked up as a bill.
    void filtrosDoTituloAoSair_data()
    {
        QTest::addColumn<bool>("pagar");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("nota inexistente") << false << u"TXTNR_NFFAT"_s << u"987654"_s << QString()
                                          << u"Documento Fiscal Não Localizado nos Arquivos Fiscais"_s;
        QTest::newRow("duplicata inexistente") << true << u"TXTNR_DUPLFAT"_s << u"999999"_s << QString()
                                               << u"Numero Da Duplicata Informada Não Foi Localizada"_s;
        QTest::newRow("duplicata existente") << true << u"TXTNR_DUPLFAT"_s << u"601"_s << u"601"_s << QString();
        QTest::newRow("fatura nao e duplicata") << false << u"TXTNR_DUPLFAT"_s << u"999999"_s << u"999999"_s
                                                << QString();
        QTest::newRow("emissao fora do calendario") << false << u"MSKDT_EM"_s << u"31/02/2024"_s << u"__/__/____"_s
                                                    << u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s;
        QTest::newRow("vencimento fora do calendario") << false << u"MSKDT_VENCTO"_s << u"31/02/2024"_s
                                                       << u"__/__/____"_s << u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s;
        QTest::newRow("nota fora do calendario") << false << u"MSKDT_NFFAT"_s << u"31/02/2024"_s << u"__/__/____"_s
                                                 << u"O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"_s;
        // After the session date: an issue date is refused, a due date is not.
        QTest::newRow("emissao futura") << false << u"MSKDT_EM"_s << u"15/01/2024"_s << u"__/__/____"_s
                                        << u"O DATA INFORMADA NÃO E VALIDA E UMA DATA FUTURA"_s;
        QTest::newRow("vencimento futuro") << false << u"MSKDT_VENCTO"_s << u"15/01/2024"_s << u"15/01/2024"_s
                                           << QString();
        // Pasted text that reads as no number names no note, though one is numbered 0.
        QTest::newRow("nota colada") << false << u"TXTNR_NFFAT"_s << u"12A"_s << QString()
                                     << u"Documento Fiscal Não Localizado nos Arquivos Fiscais"_s;
        QTest::newRow("duplicata colada") << true << u"TXTNR_DUPLFAT"_s << u"12A"_s << QString()
                                          << u"Numero Da Duplicata Informada Não Foi Localizada"_s;
    }
    void filtrosDoTituloAoSair()
    {
        QFETCH(bool, pagar);
        QFETCH(QString, caixa);
        QFETCH(QString, texto);
        QFETCH(QString, fica);
        QFETCH(QString, mensagem);
        const QString limpar = QStringLiteral("DELETE FROM fin_receita_nffatura WHERE NR_NFFat = 0;");
        rodar(limpar + QStringLiteral("INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, mDFat, SIT_REG) "
                                      "VALUES (0, 0, '1', 'E');"));
        const auto fim = qScopeGuard([&limpar] { rodar(limpar); });
        tela->show();
        (pagar ? tela->BTBAIXAR_DUPLICATA : tela->BTBAIXAR_FATURA)->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("INFORMAR"));
        auto *w = tela->findChild<QWidget *>(caixa);
        QVERIFY(w);
        if (auto *m = qobject_cast<ui::CaixaMascara *>(w))
            m->setText(texto);
        else
            qobject_cast<QLineEdit *>(w)->setText(texto);
        Servicos::atual().mensagens.limpar();
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &saida);
        const QStringList ditos = Servicos::atual().mensagens.textos();
        if (mensagem.isEmpty())
            QCOMPARE(ditos, QStringList());
        else
            QVERIFY2(ditos.size() == 1 && ditos.first().startsWith(mensagem), qPrintable(ditos.join(u" | "_s)));
        const QString agora = qobject_cast<ui::CaixaMascara *>(w) ? qobject_cast<ui::CaixaMascara *>(w)->text()
                                                                   : qobject_cast<QLineEdit *>(w)->text();
        QCOMPARE(agora, fica);
    }

    // Enter walks the title's boxes; the captions of the number group and of the
    // invoice note empty their group and ask for a new search.
    void filtrosDoTituloEnterELegendas()
    {
        tela->show();
        tela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tela.get()));
        informarFaturas();
        tela->TXTNR_DUPLFAT->setFocus();
        QTest::keyClicks(tela->TXTNR_DUPLFAT, QStringLiteral("502"));
        QTest::keyClick(tela->TXTNR_DUPLFAT, Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->TXTvDuplFat));
        QTest::keyClick(tela->TXTvDuplFat, Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->MSKDT_EM));
        QTest::keyClick(tela->MSKDT_EM, Qt::Key_Return);
        QCOMPARE(tela->focusWidget(), static_cast<QWidget *>(tela->MSKDT_VENCTO));

        tela->TXTNR_DESPREC->setText(QStringLiteral("5000"));
        tela->MSKDT_VENCTO->setText(QStringLiteral("25/01/2024"));
        tela->BTPESQUISAR->hide();
        QLabel *cabecalho = legendaVisivel(tela->FRAPESQUISA, QStringLiteral("VALOR FATURA"));
        QVERIFY(cabecalho);
        QTest::mouseClick(cabecalho, Qt::LeftButton);
        QCOMPARE((QStringList{tela->TXTNR_DESPREC->text(), tela->TXTNR_DUPLFAT->text(), tela->MSKDT_VENCTO->text()}),
                 (QStringList{QString(), QString(), QStringLiteral("__/__/____")}));
        QVERIFY(!tela->BTPESQUISAR->isHidden());

        escolherPrimeiro(tela->CMBMODELO_NFFATURA);
        QVERIFY(!tela->LBLmDFat.isEmpty());
        tela->MSKDT_NFFAT->setText(QStringLiteral("05/01/2024"));
        QTest::mouseClick(tela->findChild<QLabel *>(QStringLiteral("LBLMDOCFATURA")), Qt::LeftButton);
        QCOMPARE((QStringList{tela->CMBMODELO_NFFATURA->currentText(), tela->LBLmDFat, tela->MSKDT_NFFAT->text()}),
                 (QStringList{QString(), QString(), QStringLiteral("__/__/____")}));
    }

    // The number group's heading names the side the search lists, each of its captions
    // over its box; the side's options stay hidden.
    void cabecalhoDosNumerosPeloLado_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("cabecalho");
        const QString fatura = u"   NR RECEITA           NR FATURA        VALOR FATURA      EMISSÃO  VENCTO"_s;
        const QString duplicata = u"  NR DESPESA        NR DUPLICATA   VALOR DUPLICATA   EMISSÃO  VENCTO"_s;
        QTest::newRow("fatura") << u"BAIXAR FATURA"_s << fatura;
        QTest::newRow("duplicata") << u"BAIXAR DUPLICATA"_s << duplicata;
        QTest::newRow("boleto") << u"BAIXAR BOLETO"_s << duplicata;
    }
    void cabecalhoDosNumerosPeloLado()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, cabecalho);
        tela->show();
        QCOMPARE(tela->LBLMDESPREC->text(), u"NUMERO REC/DESP"_s);
        informarNo(contexto);
        QCOMPARE(tela->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(tela->LBLMDESPREC->text(), cabecalho);
        QVERIFY(tela->OPTNFFATURA->isHidden() && tela->OPTNFDUPLICATA->isHidden());
        QCoreApplication::processEvents();
        QWidget *const caixas[] = {tela->TXTNR_DESPREC, tela->TXTNR_DUPLFAT, tela->TXTvDuplFat, tela->MSKDT_EM,
                                   tela->MSKDT_VENCTO};
        static const QRegularExpression separacao(u"\\s{2,}"_s);
        const QStringList legendas = cabecalho.trimmed().split(separacao);
        QCOMPARE(legendas.size(), 5);
        for (int i = 0; i < legendas.size(); ++i) {
            QLabel *l = legendaVisivel(tela->FRAPESQUISA, legendas.at(i));
            QVERIFY2(l, qPrintable(legendas.at(i)));
            QCOMPARE(l->geometry().left(), caixas[i]->geometry().left());
            QVERIFY2(l->geometry().bottom() < caixas[i]->geometry().top(), qPrintable(legendas.at(i)));
        }
        // The title's side, numbers, value, dates and due window sit in their own frame.
        auto *titulo = tela->findChild<QGroupBox *>(u"FRATITULO"_s);
        QVERIFY(titulo);
        QCOMPARE(titulo->title(), u"Detalhes da Fatura"_s);
        QVERIFY(titulo->isVisible());
        for (QWidget *w : {static_cast<QWidget *>(tela->OPTNFFATURA), static_cast<QWidget *>(tela->OPTNFDUPLICATA),
                           caixas[0], caixas[1], caixas[2], caixas[3], caixas[4],
                           static_cast<QWidget *>(tela->CMBOPCAO_PESQUISA)})
            QVERIFY2(titulo->isAncestorOf(w), qPrintable(w->objectName()));
        // The due window in large type takes the date block's place, which covers it
        // again on "TUDO".
        QVERIFY(!titulo->isAncestorOf(tela->LBLTEMPO));
        QVERIFY(tela->FRADATAS->isVisible() && !tela->LBLTEMPO->isVisible());
        const QRect lugar = tela->FRADATAS->geometry();
        escolher(tela->CMBOPCAO_PESQUISA, u"VENCIDAS"_s);
        QCoreApplication::processEvents();
        QVERIFY(!tela->FRADATAS->isVisible() && tela->LBLTEMPO->isVisible());
        QCOMPARE(tela->LBLTEMPO->text(), u"VENCIDAS"_s);
        QCOMPARE(tela->LBLTEMPO->geometry().left(), lugar.left());
        QVERIFY(qAbs(tela->LBLTEMPO->geometry().top() - lugar.top()) < lugar.height());
        retratar(*tela, u"baixa_janela_"_s + QString::fromLatin1(QTest::currentDataTag()));
        escolher(tela->CMBOPCAO_PESQUISA, u"TUDO"_s);
        QVERIFY(tela->FRADATAS->isVisible() && !tela->LBLTEMPO->isVisible());
        retratar(*tela, u"baixa_pesquisa_"_s + QString::fromLatin1(QTest::currentDataTag()));
    }

    // The due window in large type: under ten characters 38 points, longer 20; "TUDO"
    // afterwards brings the date block back with its kinds and "Data Vencto" chosen.
    void janelaEmLetraGrande_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<int>("pontos");
        QTest::newRow("vencendo") << u"VENCENDO"_s << 38;
        QTest::newRow("a vencer") << u"A VENCER"_s << 38;
        QTest::newRow("dcc") << u"DCC"_s << 38;
        QTest::newRow("vencendo + vencidas") << u"VENCENDO + VENCIDAS"_s << 20;
        QTest::newRow("vencendo + a vencer") << u"VENCENDO + A VENCER"_s << 20;
    }
    void janelaEmLetraGrande()
    {
        QFETCH(QString, janela);
        QFETCH(int, pontos);
        tela->show();
        informarFaturas();
        escolher(tela->CMBOPCAO_PESQUISA, janela);
        QCOMPARE(tela->LBLTEMPO->text(), janela);
        QCOMPARE(tela->LBLTEMPO->font().pointSize(), pontos);
        QVERIFY(!tela->FRADATAS->isVisible() && tela->LBLTEMPO->isVisible());
        tela->CMBFILTRO->setCurrentIndex(0);
        escolher(tela->CMBOPCAO_PESQUISA, u"TUDO"_s);
        QVERIFY(tela->FRADATAS->isVisible() && !tela->LBLTEMPO->isVisible());
        QCOMPARE(tela->CMBFILTRO->count(), 3);
        QCOMPARE(tela->CMBFILTRO->itemText(0), u"Data Emissão"_s);
        QCOMPARE(tela->CMBFILTRO->itemText(2), u"Data Pagto"_s);
        QCOMPARE(tela->CMBFILTRO->currentText(), u"Data Vencto"_s);
    }

    // The search shows the "Documentos" frame with the document kinds of its side;
    // what is typed there narrows nothing and asks for no new search.
    void documentosDaPesquisa_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QStringList>("tipos");
        QTest::newRow("fatura") << u"BAIXAR FATURA"_s << QStringList{u"NR FAT"_s, u"ORDEM DE COMPRA"_s};
        QTest::newRow("duplicata") << u"BAIXAR DUPLICATA"_s << QStringList{u"NR COMPRA"_s, u"ORDEM DE COMPRA"_s};
        QTest::newRow("boleto") << u"BAIXAR BOLETO"_s << QStringList{u"NR COMPRA"_s, u"ORDEM DE COMPRA"_s};
    }
    void documentosDaPesquisa()
    {
        QFETCH(QString, contexto);
        QFETCH(QStringList, tipos);
        tela->show();
        informarNo(contexto);
        QCOMPARE(tela->LBLPROCESSO, u"INFORMAR"_s);
        auto *quadro = tela->findChild<QGroupBox *>(u"FRAOUTROS_DOCUMENTO"_s);
        QVERIFY(quadro);
        QCOMPARE(quadro->title(), u"Documentos"_s);
        QVERIFY(quadro->isVisible());
        auto *lista = tela->findChild<QComboBox *>(u"CMBDOCUMENTO"_s);
        auto *numero = tela->findChild<QLineEdit *>(u"TXTDOCUMENTO"_s);
        QVERIFY(lista && numero);
        QVERIFY(quadro->isAncestorOf(lista) && quadro->isAncestorOf(numero));
        QCOMPARE(numero->placeholderText(), u"NUMERO DO DOCUMENTO"_s);
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i)
            itens << lista->itemText(i);
        QCOMPARE(itens, tipos);
        QCOMPARE(lista->currentText(), u"ORDEM DE COMPRA"_s);
        tela->BTPESQUISAR->hide();
        numero->setFocus();
        QTest::keyClicks(numero, u"123"_s);
        QTest::keyClick(numero, Qt::Key_Return);
        tela->TXTNR_DESPREC->setFocus();
        QCOMPARE(numero->text(), u"123"_s);
        QVERIFY(tela->BTPESQUISAR->isHidden());
    }

    // A title found by its number, or a settlement by its own, shows the reversal's frame
    // on the "Estornar" tab, the settlement number's step too.
    void quadroDoEstornoEmCadaPasso_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("passo");
        QTest::addColumn<QString>("numero"); // "501", "601" or the settlement of 501
        QTest::newRow("fatura") << u"ESTORNAR"_s << u"ESTORNAR BAIXA DA FATURA"_s << u"501"_s;
        QTest::newRow("duplicata") << u"ESTORNAR"_s << u"ESTORNAR BAIXA DA DUPLICATA"_s << u"601"_s;
        QTest::newRow("pela baixa") << u"RELATORIO"_s << u"CONSULTAR BAIXA PELO NUMERO"_s << u"baixa"_s;
    }
    void quadroDoEstornoEmCadaPasso()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, passo);
        QFETCH(QString, numero);
        namespace b = arv::lancamentos::baixa;
        QVERIFY(b::marcarTitulo(marcacao(Lado::Receber, 501, 90, "100,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(b::concluirBaixa(conclusao(Lado::Receber, 90, {501}), sessao()).gravada);
        QVERIFY(b::marcarTitulo(marcacao(Lado::Pagar, 601, 91, "150,00", QDate(2024, 1, 20)), sessao()).ok);
        QVERIFY(b::concluirBaixa(conclusao(Lado::Pagar, 91, {601}), sessao()).gravada);
        if (numero == u"baixa"_s)
            numero = um(u"SELECT nBAIXA FROM fin_receita_fatura_baixa WHERE NR_FATURA = 501"_s);
        tela->show();
        tela->abrirProcesso(contexto);
        escolher(tela->CMBSEL, passo);
        tela->TXTNUMERO->setText(numero);
        tela->TXTNUMERO_Enter();
        QCOMPARE(tela->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(tela->LBLNR_DUPLFAT->text(), numero == u"601"_s ? u"601"_s : u"501"_s);
        QVERIFY(tela->TABGERAL->isTabVisible(8));
        QCOMPARE(tela->TABGERAL->tabText(8), u"Estornar"_s);
        QVERIFY(!tela->FRAESTORNAR->isHidden());
        // The tab holds the reversal alone: the process title stays on the start page.
        QVERIFY(tela->FRADADOS->isHidden());
        // Back at the start the tab keeps its new caption, the process title shown again.
        tela->botao(ui::Tela::Botao::BtCancelar)->click();
        QCOMPARE(tela->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(tela->TABGERAL->tabText(8), u"Estornar"_s);
        QVERIFY(!tela->FRADADOS->isHidden());
        QVERIFY(tela->FRAESTORNAR->isHidden());
    }

    // Every process's search face offers "&Pesquisar", the reversal's look-up by number
    // too, and a changed criterion offers it again.
    void pesquisaOferecidaEmCadaProcesso_data()
    {
        QTest::addColumn<QString>("contexto");
        QTest::addColumn<QString>("passo"); // empty: the process picks its own step
        QTest::newRow("estorno") << u"ESTORNAR"_s << u"ESTORNAR BAIXA DA DUPLICATA"_s;
        QTest::newRow("pela baixa") << u"RELATORIO"_s << u"CONSULTAR BAIXA PELO NUMERO"_s;
        QTest::newRow("boleto") << u"BAIXAR BOLETO"_s << QString();
    }
    void pesquisaOferecidaEmCadaProcesso()
    {
        QFETCH(QString, contexto);
        QFETCH(QString, passo);
        tela->show();
        tela->abrirProcesso(contexto);
        if (!passo.isEmpty())
            escolher(tela->CMBSEL, passo);
        QCOMPARE(tela->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(tela->BTPESQUISAR->isVisible());
        tela->BTPESQUISAR->hide();
        escolher(tela->CMBORDENAR, u"Data de Emissão"_s);
        QVERIFY(tela->BTPESQUISAR->isVisible());
        tela->BTPESQUISAR->hide();
        escolher(tela->CMBDATA, u"ANO"_s);
        QVERIFY(tela->BTPESQUISAR->isVisible());
    }

    // Under the invoice settlement the detail's check reads the operation of the title
    // clicked: one the process may not settle is refused, another listed before it is not,
    // nor is a title of no operation, or of one without a name, whatever the list or a
    // title clicked before left; the payment keeps the process's own operation.
    void operacaoDoTituloClicado_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("daLista");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("recusado");
        const QString ultimaRecusada = u"UPDATE FIN_RECEITA_FATURA SET OPFI = 2 WHERE NR_FATURA = 504"_s;
        QTest::newRow("operacao recusada") << ultimaRecusada << u"2"_s << QString() << u"000000504"_s << true;
        QTest::newRow("listada antes dela") << ultimaRecusada << u"2"_s << QString() << u"000000502"_s << false;
        QTest::newRow("sem operacao depois da lista")
            << ultimaRecusada + u";UPDATE FIN_RECEITA_FATURA SET OPFI = NULL WHERE NR_FATURA = 502"_s << u"2"_s
            << QString() << u"000000502"_s << false;
        QTest::newRow("operacao sem nome depois da lista")
            << ultimaRecusada + u";UPDATE FIN_RECEITA_FATURA SET OPFI = 9999 WHERE NR_FATURA = 502"_s << u"2"_s
            << QString() << u"000000502"_s << false;
        QTest::newRow("sem operacao depois de uma recusada")
            << u"UPDATE FIN_RECEITA_FATURA SET OPFI = 2 WHERE NR_FATURA = 503;"
               "UPDATE FIN_RECEITA_FATURA SET OPFI = NULL WHERE NR_FATURA = 502"_s
            << u"3"_s << u"000000503"_s << u"000000502"_s << false;
        QTest::newRow("recusada depois de uma aceita")
            << u"UPDATE FIN_RECEITA_FATURA SET OPFI = 2 WHERE NR_FATURA = 503"_s << u"3"_s << u"000000502"_s
            << u"000000503"_s << true;
    }
    void operacaoDoTituloClicado()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, daLista);
        QFETCH(QString, antes);
        QFETCH(QString, numero);
        QFETCH(bool, recusado);
        rodar(preparo);
        tela->show();
        informarFaturas();
        tela->BTPESQUISAR->click();
        // The list leaves the operation of its last title.
        QCOMPARE(tela->GRIDDADOS->texto(tela->GRIDDADOS->linhasDados(), 0), u"000000504"_s);
        QCOMPARE(tela->LBLOPFI, daLista);
        const QString recusa = u"Esta Operação Financeira Não E Permitido Utilizar Este Processo Para a Baixa "
                               "da Conta Corrente ,Por Favor Verifique a Operação Financeira e Utlilize o "
                               "Processo Correto"_s;
        if (!antes.isEmpty()) {
            Servicos::atual().mensagens.limpar();
            tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, antes));
            if (recusado) {
                // Accepted: the detail shows, with the process's payment operation.
                QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
                QCOMPARE(tela->LBLOPFI, u"10"_s);
            } else {
                QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{recusa});
            }
        }
        const QString pagamento = tela->LBLOPFI;
        const int aba = tela->TABGERAL->currentIndex();
        Servicos::atual().mensagens.limpar();
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, numero));
        QCOMPARE(tela->LBLPROCESSO, u"SELDETALHE"_s);
        const QStringList ditos = Servicos::atual().mensagens.textos();
        if (recusado) {
            QCOMPARE(ditos, QStringList{recusa});
            // The screen is not redrawn.
            QCOMPARE(tela->TABGERAL->currentIndex(), aba);
            // The refused title's operation is not taken for the payment.
            QCOMPARE(tela->LBLOPFI, pagamento);
        } else {
            QCOMPARE(ditos, QStringList());
            QCOMPARE(tela->TABGERAL->currentIndex(), 3);
            QCOMPARE(tela->LBLOPFI, u"10"_s);
            QCOMPARE(tela->CMBOPERACAO_FINANCEIRA->currentText(), u"CREDITO C.CORRENTE"_s);
        }
    }

    // The result's totals each beside its caption; "Concluir" is offered while the list
    // holds a title marked for settlement, by this batch or another's.
    void totaisEConclusaoDaLista()
    {
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Receber, 503, 777, "300,25", QDate(2024, 1, 25)),
                                                      sessao())
                    .ok);
        tela->show();
        informarFaturas();
        tela->BTPESQUISAR->click();
        QCOMPARE(tela->mQTDE_RECEITA, 0);
        QVERIFY(!tela->BtConcluir->isHidden());
        QCOMPARE((QStringList{tela->LBLTOTAL->text(), tela->LBLPAGO->text(), tela->LBLABERTO->text()}),
                 (QStringList{u"1.000,00"_s, u"300,25"_s, u"699,75"_s}));
        QCoreApplication::processEvents();
        for (const auto &[caption, valor] : {std::pair{u"TOTAL"_s, tela->LBLTOTAL}, {u"PAGO"_s, tela->LBLPAGO},
                                             {u"ABERTO"_s, tela->LBLABERTO}}) {
            QLabel *l = legendaVisivel(tela->FRARESULTADO, caption);
            QVERIFY2(l, qPrintable(caption));
            QVERIFY(l->geometry().right() < valor->geometry().left());
            QCOMPARE(l->geometry().center().y(), valor->geometry().center().y());
        }
        arv::lancamentos::baixa::desmarcarTitulo(Lado::Receber, 503);
        tela->BTPESQUISAR->click();
        QVERIFY(tela->BtConcluir->isHidden());
    }

    // A search that finds nothing keeps none of the last search's count and totals
    // beside the empty list, which stays in sight.
    void pesquisaVaziaSemTotaisAnteriores()
    {
        tela->show();
        informarFaturas();
        tela->BTPESQUISAR->click();
        QVERIFY(tela->GRIDDADOS->linhasDados() > 0);
        QVERIFY(!tela->LBLTOTAL->text().isEmpty());
        tela->TXTNR_DUPLFAT->setText(u"999999"_s);
        tela->BTPESQUISAR->show();
        Servicos::atual().mensagens.limpar();
        tela->BTPESQUISAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{u"Não Ocorreu Seleção de registros,Com os Filtros Selecionado(s) !"_s});
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 0);
        QCOMPARE((QStringList{tela->LBLITENSELECIONADOS->text(), tela->LBLTOTAL->text(), tela->LBLPAGO->text(),
                              tela->LBLABERTO->text()}),
                 QStringList(4, QString()));
        // Tab 7, "Resultado", still shows the empty list.
        QVERIFY(tela->TABGERAL->isTabVisible(7));
        QVERIFY(tela->BtConcluir->isHidden());
    }

    // A search for a value no title can hold (a third decimal, searched and finding
    // nothing) or refused for one that is no amount (a lone comma) keeps neither the
    // last search's count and totals nor its "Concluir" beside the emptied list.
    void pesquisaRecusadaSemTotaisAnteriores_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("recusado");
        QTest::newRow("terceira casa") << u"300,255"_s << false;
        QTest::newRow("so a virgula") << u","_s << true;
    }

    void pesquisaRecusadaSemTotaisAnteriores()
    {
        QFETCH(QString, valor);
        QFETCH(bool, recusado);
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Receber, 503, 777, "300,25", QDate(2024, 1, 25)),
                                                      sessao())
                    .ok);
        tela->show();
        informarFaturas();
        tela->BTPESQUISAR->click();
        QVERIFY(tela->GRIDDADOS->linhasDados() > 0);
        QVERIFY(!tela->LBLTOTAL->text().isEmpty());
        QVERIFY(!tela->BtConcluir->isHidden());
        tela->TXTvDuplFat->setText(valor);
        tela->BTPESQUISAR->show();
        Servicos::atual().mensagens.limpar();
        tela->BTPESQUISAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos().contains(
                     u"O VALOR INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O VALOR DIGITADO"_s),
                 recusado);
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 0);
        QCOMPARE((QStringList{tela->LBLITENSELECIONADOS->text(), tela->LBLTOTAL->text(), tela->LBLPAGO->text(),
                              tela->LBLABERTO->text()}),
                 QStringList(4, QString()));
        QVERIFY(tela->BtConcluir->isHidden());
        arv::lancamentos::baixa::desmarcarTitulo(Lado::Receber, 503);
    }

    // A list cut at its limit ends at the limit's message: the titles listed stay,
    // uncoloured, without a count, totals or "Concluir", and none of the last
    // search's figures stay beside them.
    void listaCortadaNoLimite()
    {
        QVERIFY(arv::lancamentos::baixa::marcarTitulo(marcacao(Lado::Receber, 503, 777, "300,25", QDate(2024, 1, 25)),
                                                      sessao())
                    .ok);
        tela->show();
        informarFaturas();
        tela->BTPESQUISAR->click();
        QVERIFY(!tela->LBLTOTAL->text().isEmpty());
        QVERIFY(!tela->BtConcluir->isHidden());
        rodar(u"INSERT INTO FIN_RECEITA_FATURA (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, DT_PPGTO, vFATURA, cMO, CFMO, "
              "OPFI, SPS, SIT_REG, DT_EM) SELECT 10000 + seq, 5000, '001/001', '2024-01-25', '2024-01-25', 10.00, 1, 1, "
              "3, 790, 'E', '2024-01-05' FROM seq_1_to_5900;"_s);
        tela->BTPESQUISAR->show();
        Servicos::atual().mensagens.limpar();
        tela->BTPESQUISAR->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{arv::lancamentos::baixa::textoLimiteLista()});
        QCOMPARE(tela->GRIDDADOS->linhasDados(), arv::lancamentos::baixa::kLimiteLista);
        QCOMPARE((QStringList{tela->LBLITENSELECIONADOS->text(), tela->LBLTOTAL->text(), tela->LBLPAGO->text(),
                              tela->LBLABERTO->text()}),
                 QStringList(4, QString()));
        QVERIFY(tela->BtConcluir->isHidden());
        for (int r : {1, arv::lancamentos::baixa::kLimiteLista}) {
            const QColor cor = tela->GRIDDADOS->corFundo(r, 0);
            QVERIFY(cor != QColor(0, 255, 0) && cor != QColor(255, 192, 192));
        }
    }

    // A marked invoice shows the receivable selection's tab only under the invoice
    // settlement; the control page lists and marks without it.
    void abaDaSelecaoPorProcesso_data()
    {
        QTest::addColumn<bool>("controle");
        QTest::addColumn<bool>("abaReceita");
        QTest::newRow("faturas") << false << true;
        QTest::newRow("controle") << true << false;
    }
    void abaDaSelecaoPorProcesso()
    {
        QFETCH(bool, controle);
        QFETCH(bool, abaReceita);
        tela->show();
        if (controle) {
            escolher(tela->CMBSEL, u"PESQUISAR TITULOS EM ABERTO"_s);
            QCOMPARE(tela->PRC.value_or(0), 34501);
        } else {
            informarFaturas();
        }
        QCOMPARE(tela->LBLPROCESSO, u"INFORMAR"_s);
        tela->BTPESQUISAR->click();
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, u"000000502"_s));
        QCOMPARE(tela->LBLPROCESSO, u"SELDETALHE"_s);
        if (controle)
            escolherPrimeiro(tela->CMBOPERACAO_FINANCEIRA);
        Servicos::atual().mensagens.limpar();
        tela->BTMARCAR->click();
        QVERIFY2(tela->LBLPROCESSO == u"AD+ITEM"_s, qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        QCOMPARE(tela->mQTDE_RECEITA, 1);
        QCOMPARE(tela->TABGERAL->isTabVisible(5), abaReceita);
        QVERIFY(!tela->TABGERAL->isTabVisible(4));
        QVERIFY(tela->TABGERAL->isTabVisible(7));
    }

    // Back from a title's detail the settlements of one side read the open-title list
    // again, on the due date the click left in the search box; the control page keeps
    // the list as it was read.
    void voltarReleALista_data()
    {
        QTest::addColumn<bool>("controle");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QString>("marca");
        QTest::newRow("faturas") << false << 3 << u"SIM"_s;
        QTest::newRow("controle") << true << 4 << QString();
    }
    void voltarReleALista()
    {
        QFETCH(bool, controle);
        QFETCH(int, linhas);
        QFETCH(QString, marca);
        tela->show();
        if (controle)
            escolher(tela->CMBSEL, u"PESQUISAR TITULOS EM ABERTO"_s);
        else
            informarFaturas();
        tela->BTPESQUISAR->click();
        QCOMPARE(tela->GRIDDADOS->linhasDados(), 4);
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, u"000000502"_s));
        if (controle)
            escolherPrimeiro(tela->CMBOPERACAO_FINANCEIRA);
        tela->BTMARCAR->click();
        QCOMPARE(tela->LBLPROCESSO, u"AD+ITEM"_s);
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, u"000000502"_s));
        tela->BTCANCELASEL->click();
        QCOMPARE(tela->LBLPROCESSO, u"VOLTARITEM"_s);
        QCOMPARE(tela->GRIDDADOS->linhasDados(), linhas);
        QCOMPARE(tela->GRIDDADOS->texto(linhaDoTitulo(tela->GRIDDADOS, u"000000502"_s), ui::ColunaParcela::NBAIXA),
                 marca);
    }

    // A title called up by its number hides "Voltar" for as long as the screen stays
    // open: a later title detail shows mark or unmark, and "Voltar" only if no look-up hid it.
    void voltarEscondidoAposConsulta_data()
    {
        QTest::addColumn<bool>("consultou");
        QTest::newRow("sem consulta") << false;
        QTest::newRow("depois da consulta") << true;
    }
    void voltarEscondidoAposConsulta()
    {
        QFETCH(bool, consultou);
        tela->show();
        if (consultou) {
            namespace b = arv::lancamentos::baixa;
            QVERIFY(b::marcarTitulo(marcacao(Lado::Pagar, 601, 91, "150,00", QDate(2024, 1, 20)), sessao()).ok);
            QVERIFY(b::concluirBaixa(conclusao(Lado::Pagar, 91, {601}), sessao()).gravada);
            tela->abrirProcesso(u"ESTORNAR"_s);
            escolher(tela->CMBSEL, u"ESTORNAR BAIXA DA DUPLICATA"_s);
            tela->TXTNUMERO->setText(u"601"_s);
            tela->TXTNUMERO_Enter();
            QCOMPARE(tela->LBLNR_DUPLFAT->text(), u"601"_s);
            QVERIFY(tela->BTCANCELASEL->isHidden());
            tela->botao(ui::Tela::Botao::BtCancelar)->click();
        }
        abrirDetalhe(tela->BTBAIXAR_FATURA, u"000000502"_s);
        QVERIFY(!tela->BTMARCAR->isHidden());
        QCOMPARE(tela->BTCANCELASEL->isHidden(), consultou);
    }

private:
    // The settlement of invoices or of bills on the account, its open titles listed and this one
    // shown in the detail.
    void abrirDetalhe(QPushButton *processo, const QString &numero)
    {
        tela->show();
        processo->click();
        escolherPrimeiro(tela->CMBSEL);
        escolher(tela->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        tela->BtConfirmar->click();
        tela->BTPESQUISAR->click();
        tela->GRIDDADOS_Click(linhaDoTitulo(tela->GRIDDADOS, numero));
        QCOMPARE(tela->LBLPROCESSO, QStringLiteral("SELDETALHE"));
    }

    std::unique_ptr<Tela> tela;
};

ARV_TEST_MAIN(tst_BaixaTelaEntradas)
#include "tst_baixa_tela_entradas.moc"
