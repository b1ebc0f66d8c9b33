// A batch of bank slips from the settlement screen to the posting screen and back:
// the batch's two lists, the account panel with its TED fee, the payment of the
// slips listed, the settlement screen's party choice with the branch picker, and
// the fiscal and service-order links a billing reversal takes back.
#include "teste_main.h"
#include "tela_teste.h"

#include "../settlement/fixture_baixa.h"

#include "core/db/conexao.h"
#include "core/db/relogio.h"
#include "core/db/unidade_trabalho.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/ledger/vinculos_fiscais.h"
#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"
#include "finance/postings/posting/lancamento_dados.h"
#include "finance/postings/posting/lote_boleto.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <array>
#include <memory>

using arv::teste::retratar;

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste;
using namespace arv::teste::baixa;
using Baixa = arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA;
using Lancto = arv::lancamentos::FINANCEIRO_FRMARQUIVO_LANCTO_OPFI;
using C = arv::ui::ColunaParcela;

namespace {

int linhaDoTitulo(const ui::Grade *g, const QString &numero)
{
    for (int r = 1; r < g->linhas(); ++r)
        if (g->texto(r, 0) == numero)
            return r;
    return -1;
}

QStringList coluna(const ui::Grade *g, int c)
{
    QStringList r;
    for (int l = 1; l < g->linhas(); ++l)
        r << g->texto(l, c);
    return r;
}

db::Sessao sessaoTela()
{
    db::Sessao s = sessao();
    s.usuario = QStringLiteral("DEMO");
    s.data = QDate(2024, 1, 22);
    return s;
}

// Tables this test writes beside the settlement's.
QStringList tabelasDoTeste()
{
    QStringList t = tabelasBaixa();
    t << QStringLiteral("fin_despesa_nffatura") << QStringLiteral("fin_despesa_ocf") << QStringLiteral("FIN_OCF")
      << QStringLiteral("FISCAL_ARQLF") << QStringLiteral("fiscal_arqlf_relnota") << QStringLiteral("fiscal_lfrelretorno")
      << QStringLiteral("OS_DISPONIVEL") << QStringLiteral("FIN_CONTA_CTACC_BANCARIA")
      << QStringLiteral("sis_rs_instituicao_financeira");
    return t;
}

// The batch 77 as the settlement screen leaves it: slips 601 (paid on its due date)
// and 602 (paid later, with fine and interest), a bill of another operation (605),
// a slip of a deleted posting (606) and a bill of a party with a lower code (607).
// Posting 6000 has two invoice notes and a purchase order.
void carregarLote()
{
    rodar(QStringLiteral(
        "UPDATE FIN_DESPESA SET cMZ = 200 WHERE NR_DESPESA = 6000;"
        "UPDATE FIN_DESPESA_DUPLICATA SET vAJUSTE = 5.00 WHERE NR_DUPLICATA = 602;"
        "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES (150, 'ZETA PECAS LTDA', 4, 1, 'E');"
        "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, CE, DOCUMENTO, DT_DESPESA, vDESPESA, SPS, SIT_REG) VALUES "
        "(6001, 4, 200, 1, 'NF 601', '2024-01-05', 90.00, 730, 'X'),"
        "(6002, 4, 150, 1, 'NF 602', '2024-01-05', 40.00, 730, 'E');"
        "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, cMO, CFMO, OPFI, "
        "SPS, SIT_REG, DT_EM, nLOG) VALUES "
        "(605, 6000, '005/005', '2024-01-25', 80.00, 80.00, 1, 1, 12, 730, 'E', '2024-01-05', 77),"
        "(606, 6001, '001/001', '2024-01-25', 90.00, 90.00, 1, 1, 3, 730, 'E', '2024-01-05', 77),"
        "(607, 6002, '001/001', '2024-01-21', 40.00, 40.00, 1, 1, 12, 730, 'E', '2024-01-04', 77);"
        "UPDATE FIN_DESPESA_DUPLICATA SET nLOG = 77 WHERE NR_DUPLICATA IN (601, 602);"
        "INSERT INTO zxtemp_despesa_duplicata_baixa (NR_DUPLICATA, nLOG, Baixar, vPAGO, cMOPAGO, CFMPAGO, DT_PAGO, CONTA, "
        "Opfi, CHK_AJUSTE, vMulta, vJuros, vAjuste, SIT_REG) VALUES "
        "(601, 77, 'SIM', 150.00, 1, 1.0000, '2024-01-20', 'BANCO TESTE', 3, 'N', NULL, NULL, NULL, 'E'),"
        "(602, 77, 'SIM', 262.50, 1, 1.0000, '2024-01-26', 'BANCO TESTE', 3, 'S', 10.00, 2.50, 12.50, 'E'),"
        "(605, 77, 'SIM', 80.00, 1, 1.0000, '2024-01-25', 'BANCO TESTE', 12, 'N', NULL, NULL, NULL, 'E');"
        "INSERT INTO fin_despesa_nffatura (NR_DESPESA, NR_NFFat, DT_NFFat, mDFat) VALUES "
        "(6000, 200, '2024-03-06', '2'), (6000, 123, '2024-03-05', '1');"
        "INSERT INTO FIN_OCF (NR_OCF, OCF, SIT_REG) VALUES (7701, 'OC-77', 'E');"
        "INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF) VALUES (6000, 7701);"));
}

} // namespace

class tst_LoteBoleto : public QObject {
    Q_OBJECT

    // The posting screen as the settlement screen hands it a batch of bank slips.
    static std::unique_ptr<Lancto> telaDoLote(qint32 nLOG)
    {
        DadosLoteBoleto d;
        d.PSE = 4260;
        d.acao = QStringLiteral("PAGAMENTO DE VARIOS BOLETOS");
        d.nLOG = nLOG;
        d.moedaPago = QStringLiteral("REAL");
        auto t = std::make_unique<Lancto>(sessaoTela(), QStringLiteral("REAL"), AberturaLancamento::doLote(d, nullptr));
        t->INICIAR_TELA();
        t->show();
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 0)); });
    }

    void init()
    {
        BancoTeste::atual().limpar(QStringLiteral("arventis"), tabelasDoTeste());
        carregarTitulos();
        rodar(QStringLiteral(
            "UPDATE FIN_CONTA SET DV_CTA = '3' WHERE cCTA = 1;"
            "INSERT INTO sis_rs_instituicao_financeira (CRS, RAZAO_SOCIAL, AGENCIA, NR_BCO, IDtRS, IDcRS, SIT_REG) "
            "VALUES (1, 'BANCO DO BRASIL AG CENTRO', '0001-9', 1, 8, 1, 'E');"
            "INSERT INTO FIN_CONTA_CTACC_BANCARIA (cCTA, cBCO, SIT_REG) VALUES (1, 1, 'E');"));
        Servicos::atual().limpar();
    }

    // The bank slips of a batch: operation 3 of live postings only, one row per bill,
    // the cells the payment reads and the amounts behind them to the cent.
    void boletosDoLote()
    {
        carregarLote();
        const lote::ListaLote l = lote::boletosDoLote(77);
        QCOMPARE(l.linhas.size(), size_t(2));
        QVERIFY(!l.excedeu);
        const QStringList &a = l.linhas[0].celulas;
        const QStringList &b = l.linhas[1].celulas;
        QCOMPARE(a.size(), int(C::TOTAL_NORMAL));
        QCOMPARE(a[C::FATURA], QStringLiteral("000000601"));
        QCOMPARE(b[C::FATURA], QStringLiteral("000000602"));
        QCOMPARE(a[C::PARCELA], QStringLiteral("001/004"));
        QCOMPARE(a[C::TIPO_RAZAO], QString()); // this list names no party type
        QCOMPARE(a[C::RAZAO_SOCIAL], QStringLiteral("FORNECEDOR TESTE"));
        QCOMPARE(a[C::VENCTO], QStringLiteral("20/01/2024"));
        QCOMPARE(b[C::VALOR_MOEDA], QStringLiteral("250,00"));
        QCOMPARE(b[C::VALOR_PADRAO], QStringLiteral("250,00"));
        QCOMPARE(a[C::VL_ORIGINAL], QString());
        QCOMPARE(a[C::VALOR_DESC], QStringLiteral("0,00"));
        QCOMPARE(a[C::VALOR_ACRE], QStringLiteral("0,00"));
        QCOMPARE(a[C::VL_AJUSTE], QString());
        QCOMPARE(a[C::NOTA_FISCAL], QString());
        QCOMPARE(a[C::NR_LANCAMENTO], QStringLiteral("6000"));
        QCOMPARE(a[C::OPERACAO_FINANCEIRA], QStringLiteral("BOLETO BANCARIO"));
        QCOMPARE(b[C::DATA_PGTO], QStringLiteral("26/01/2024"));
        QCOMPARE(b[C::VALOR_PAGO], QStringLiteral("262,50"));
        QCOMPARE(b[C::CFM_PAGTO], QStringLiteral("1,000"));
        QCOMPARE(b[C::MOEDA_PAGO], QString());
        QCOMPARE(b[C::NBAIXA], QStringLiteral("SIM"));
        QCOMPARE(a[C::NAJUSTE], QStringLiteral("N"));
        QCOMPARE(b[C::NAJUSTE], QStringLiteral("S"));
        QCOMPARE(l.total, reais("400,00"));
        QCOMPARE(l.pago, reais("412,50"));
        const std::vector<BoletoLote> p = l.boletos();
        QCOMPARE(p[1].NR_DUPLICATA, 602);
        QCOMPARE(p[1].valorPago, reais("262,50"));
        QCOMPARE(p[1].pagamento, QDate(2024, 1, 26));
        QCOMPARE(p[1].vencimento, QDate(2024, 1, 25));
        QVERIFY(p[1].comAjuste && !p[0].comAjuste);

        // The limit is told only when there are more bills than it shows.
        QVERIFY(!lote::boletosDoLote(77, 2).excedeu);
        const lote::ListaLote corte = lote::boletosDoLote(77, 1);
        QVERIFY(corte.excedeu);
        QCOMPARE(corte.linhas.size(), size_t(1));
        QCOMPARE(corte.total, reais("150,00"));
        QVERIFY(lote::boletosDoLote(78).linhas.empty());
    }

    // Every bill of the batch, whatever pays it, with its note, order and adjustment,
    // in the order chosen; the detailed layout adds the bill's own columns.
    void duplicatasDoLote_data()
    {
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QStringList>("numeros");
        const QStringList porNumero{QStringLiteral("000000601"), QStringLiteral("000000602"), QStringLiteral("000000605"),
                                    QStringLiteral("000000607")};
        QTest::newRow("nr duplicata") << QStringLiteral("Nr Duplicata") << porNumero;
        QTest::newRow("sem ordem") << QString() << porNumero;
        // By the party's code, not its name: 150 "ZETA" before 200 "FORNECEDOR".
        QTest::newRow("razao social") << QStringLiteral("Razão Social")
                                      << QStringList{QStringLiteral("000000607"), QStringLiteral("000000601"),
                                                     QStringLiteral("000000602"), QStringLiteral("000000605")};
        QTest::newRow("vencimento") << QStringLiteral("Data de Vencto")
                                    << QStringList{QStringLiteral("000000601"), QStringLiteral("000000607"),
                                                   QStringLiteral("000000602"), QStringLiteral("000000605")};
        QTest::newRow("emissao") << QStringLiteral("Data de Emissão")
                                 << QStringList{QStringLiteral("000000607"), QStringLiteral("000000601"),
                                                QStringLiteral("000000602"), QStringLiteral("000000605")};
    }
    void duplicatasDoLote()
    {
        QFETCH(QString, ordem);
        QFETCH(QStringList, numeros);
        carregarLote();
        const lote::ListaLote l = lote::duplicatasDoLote(77, false, ordem);
        QStringList vistos;
        for (const lote::LinhaLote &ln : l.linhas)
            vistos << ln.celulas[C::FATURA];
        QCOMPARE(vistos, numeros);
        QCOMPARE(l.total, reais("520,00"));
        QCOMPARE(l.pago, reais("492,50"));
    }

    void duplicatasDoLoteCelulas()
    {
        carregarLote();
        const lote::ListaLote l = lote::duplicatasDoLote(77, false, QStringLiteral("Nr Duplicata"));
        const QStringList &b = l.linhas[1].celulas; // 602
        QCOMPARE(b.size(), int(C::TOTAL_NORMAL));
        QCOMPARE(b[C::TIPO_RAZAO], QStringLiteral("FORNECEDOR"));
        QCOMPARE(b[C::RAZAO_SOCIAL], QStringLiteral("FORNECEDOR TESTE"));
        // The posting's first note, one row per bill although it has two.
        QCOMPARE(b[C::NOTA_FISCAL], QStringLiteral("NFe .: 000000123 -05/03/2024"));
        QCOMPARE(b[C::DATA_NFISCAL], QString());
        QCOMPARE(b[C::ORDEM_DE_COMPRA], QStringLiteral("OC-77"));
        QCOMPARE(b[C::EMISSAO], QString());
        QCOMPARE(b[C::VL_AJUSTE], QStringLiteral("5,00"));
        QCOMPARE(b[C::VALOR_DESC], QString());
        QCOMPARE(b[C::NAJUSTE], QString());
        QCOMPARE(b[C::PAGAMENTO], QStringLiteral("BOLETO BANCARIO"));
        QCOMPARE(b[C::MOEDA_PAGO], QStringLiteral("REAL"));
        QCOMPARE(l.linhas[2].celulas[C::OPERACAO_FINANCEIRA], QStringLiteral("DEBITO C.CORRENTE"));
        QCOMPARE(l.linhas[3].celulas[C::NOTA_FISCAL], QString()); // 607: its posting has no note

        // The statistics code names its expense code from the purchasing side's catalogue.
        rodar(QStringLiteral("UPDATE FIN_DESPESA SET CCSP = 9710 WHERE NR_DESPESA = 6000;"
                             "INSERT INTO adm_estatistica (CCSP, NOME_CCSP, TPD) VALUES (9710, 'FROTA', 971);"
                             "INSERT INTO finztr_despesa_despcod (TPD, NOME_DESPCOD) VALUES (971, 'MANUTENCAO FROTA');"
                             "INSERT INTO adm_estatistica_despesa_despcod (TPD, NOME_DESPCOD) VALUES (971, 'OUTRO NOME');"));
        const lote::ListaLote n = lote::duplicatasDoLote(77, false, QStringLiteral("Nr Duplicata"));
        QCOMPARE(n.linhas[1].celulas[C::CCSP], QStringLiteral("FROTA"));
        QCOMPARE(n.linhas[1].celulas[C::TIPO_DE_RECEITA], QStringLiteral("MANUTENCAO FROTA"));
        rodar(QStringLiteral("DELETE FROM finztr_despesa_despcod WHERE TPD = 971;"
                             "DELETE FROM adm_estatistica_despesa_despcod WHERE TPD = 971;"
                             "DELETE FROM adm_estatistica WHERE CCSP = 9710;"));

        const lote::ListaLote d = lote::duplicatasDoLote(77, true, QStringLiteral("Nr Duplicata"));
        QCOMPARE(d.linhas[1].celulas.size(), int(C::TOTAL_DETALHADA));
        QCOMPARE(d.linhas[1].celulas[C::CONTA], QStringLiteral("BANCO TESTE"));
        QCOMPARE(d.linhas[3].celulas[C::CONTA], QString());

        // The cheque, settlement, payment order and agreement numbers the bill holds.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET DUPLICATA = 'DP-602', NR_CHQ = '000123', NR_AF = 4410, "
                             "NR_ORPAG = 'OP-9', NR_ACORDO = 55 WHERE NR_DUPLICATA = 602;"));
        const lote::ListaLote e = lote::duplicatasDoLote(77, true, QStringLiteral("Nr Duplicata"));
        const QStringList &x = e.linhas[1].celulas;
        QCOMPARE(x[C::NR_CHEQUE], QStringLiteral("000123"));
        QCOMPARE(x[C::DUPLICATA], QStringLiteral("DP-602"));
        QCOMPARE(x[C::NR_AF], QStringLiteral("4410"));
        QCOMPARE(x[C::CRPC_ORPAG], QStringLiteral("OP-9"));
        QCOMPARE(x[C::ACORDO], QStringLiteral("55"));
        for (int k : {int(C::NR_CHEQUE), int(C::NR_AF), int(C::CRPC_ORPAG), int(C::ACORDO)})
            QCOMPARE(e.linhas[3].celulas[k], QString());
        // The normal layout has none of them.
        QCOMPARE(lote::duplicatasDoLote(77, false, QStringLiteral("Nr Duplicata")).linhas[1].celulas.size(),
                 int(C::TOTAL_NORMAL));
    }

    // The payables list tests the posting's state, not the bill's: a deleted bill of
    // a live posting is listed and counted, a bill whose posting row is gone is not;
    // the screen shows the batch's total and count.
    void duplicatasDoLoteEstadoDaPostagem()
    {
        carregarLote();
        rodar(QStringLiteral(
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, vOrig, cMO, CFMO, "
            "OPFI, SPS, SIT_REG, DT_EM, nLOG) VALUES "
            "(608, 6000, '006/006', '2024-01-26', 15.35, 15.35, 1, 1, 12, 730, 'X', '2024-01-05', 77),"
            "(609, 6999, '001/001', '2024-01-26', 70.00, 70.00, 1, 1, 3, 730, 'E', '2024-01-05', 77);"));
        const lote::ListaLote l = lote::duplicatasDoLote(77, false, QStringLiteral("Nr Duplicata"));
        QStringList vistos;
        for (const lote::LinhaLote &ln : l.linhas)
            vistos << ln.celulas[C::FATURA];
        QCOMPARE(vistos, (QStringList{QStringLiteral("000000601"), QStringLiteral("000000602"),
                                      QStringLiteral("000000605"), QStringLiteral("000000607"),
                                      QStringLiteral("000000608")}));
        QCOMPARE(l.total, reais("535,35"));
        // No paid amount staged for 608: nothing added to what is listed as paid.
        QCOMPARE(l.linhas[4].celulas[C::VALOR_PAGO], QString());
        QCOMPARE(l.pago, reais("492,50"));

        auto t = telaDoLote(77);
        t->OPTDUPLICATAS_LOTE->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 5);
        QCOMPARE(t->LBLvDISPONIVEL->text(), QStringLiteral("535,35"));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 5 Items"));
        QCOMPARE(t->gVALOR_LISTADO, reais("492,50"));
    }

    // The fee text of the account panel: plain digits with a decimal comma.
    void textoTarifa_data()
    {
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("texto");
        QTest::newRow("8,50") << "8.50"
                              << "8,5";
        QTest::newRow("inteira") << "10.00"
                                 << "10";
        QTest::newRow("centavos") << "1234.56"
                                  << "1234,56";
        QTest::newRow("cinco centavos") << "0.05"
                                        << "0,05";
        QTest::newRow("sem tarifa") << ""
                                    << "0,00";
    }
    void textoTarifa()
    {
        QFETCH(QString, banco);
        QFETCH(QString, texto);
        const std::optional<texto::Dinheiro> v =
            banco.isEmpty() ? std::nullopt : texto::Dinheiro::doBanco(banco);
        QCOMPARE(lote::textoTarifaTed(v), texto);
    }

    void contaComTarifa()
    {
        const auto c = contaExibida(1);
        QVERIFY(c);
        QCOMPARE(c->nomeConta, QStringLiteral("BANCO TESTE-3"));
        QCOMPARE(c->agencia, QStringLiteral("0001-9"));
        QCOMPARE(c->banco, QStringLiteral("BANCO DO BRASIL"));
        QCOMPARE(c->tarifaTed, QStringLiteral("8,5"));
        // No fee row, no bank data.
        const auto semTarifa = contaExibida(2);
        QVERIFY(semTarifa);
        QCOMPARE(semTarifa->tarifaTed, QStringLiteral("0,00"));
        QCOMPARE(semTarifa->agencia, QString());
        rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 2"));
        QVERIFY(!contaExibida(2));
        rodar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'E' WHERE cCTA = 2"));
    }

    // The user's road: slips marked on the settlement screen (one of them with fine and
    // interest), handed to the posting screen, looked at in both lists, paid from an
    // account whose TED fee the panel shows, and the settlement screen starts again.
    void loteDaBaixaAoLancamento()
    {
        auto baixa = std::make_unique<Baixa>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        baixa->INICIAR_TELA();
        baixa->show();
        baixa->BtBoleto->click();
        QCOMPARE(baixa->PRC.value_or(0), 34505);
        escolher(baixa->CMBSEL, QStringLiteral("PAGAMENTO DE VARIOS BOLETOS"));
        QCOMPARE(baixa->LBLPROCESSO, QStringLiteral("INFORMAR"));
        const qint32 lote = baixa->LBLnLOG;
        baixa->BTPESQUISAR->click();
        QCOMPARE(baixa->GRIDDADOS->linhasDados(), 4);

        // 601 paid on its due date.
        baixa->GRIDDADOS_Click(linhaDoTitulo(baixa->GRIDDADOS, QStringLiteral("000000601")));
        baixa->OPTVENCTO->click();
        QCOMPARE(baixa->MSKDT_PAGO->text(), QStringLiteral("20/01/2024"));
        baixa->BTMARCAR->click();
        // 602 paid today with fine and interest.
        baixa->GRIDDADOS_Click(linhaDoTitulo(baixa->GRIDDADOS, QStringLiteral("000000602")));
        baixa->OPTBaixaDia->click();
        QCOMPARE(baixa->MSKDT_PAGO->text(), QStringLiteral("22/01/2024"));
        baixa->CHKAJUSTE->setChecked(true);
        baixa->TXTvMulta->setText(QStringLiteral("10"));
        baixa->TXTvJuros->setText(QStringLiteral("2,5"));
        baixa->TXTvDesc->setText(QStringLiteral("0"));
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(baixa->TXTvDesc, &saida);
        QCOMPARE(baixa->LBLvDUPLFAT->text(), QStringLiteral("262,50"));
        baixa->BTMARCAR->click();
        QCOMPARE(baixa->mQTDE_DESPESA, 2);
        QVERIFY(!baixa->BtConcluir->isHidden());
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));

        // Concluding hands the batch to the posting screen.
        baixa->BtConcluir->click();
        auto *t = qobject_cast<Lancto *>(Servicos::atual().navegador.ultima());
        QVERIFY(t);
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("LANCAR_BOLETO"));
        QCOMPARE(t->LBLNRCTRL->text(), QString::number(lote));
        QCOMPARE(t->RAZAO_SOCIAL_BOLETO, QStringLiteral("Varios Boletos"));
        QVERIFY(!t->FRALISTA_LOTE->isHidden());
        QVERIFY(t->OPTBOLETOS_LOTE->isChecked());
        QVERIFY(!t->CMBGRID->isEnabled());
        QCOMPARE(coluna(t->GRIDDADOS, C::FATURA), (QStringList{QStringLiteral("000000601"), QStringLiteral("000000602")}));
        QCOMPARE(t->LBLvDISPONIVEL->text(), QStringLiteral("412,50"));
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("412,50"));
        t->TABGERAL->setCurrentIndex(7);
        retratar(*t, QStringLiteral("lote_01_boletos"));
        QCOMPARE(t->loteAPagar().size(), size_t(2));

        // Every bill of the batch, in the detailed layout.
        t->OPTDUPLICATAS_LOTE->click();
        QVERIFY(t->CMBGRID->isEnabled() && t->CMBORDENAR_LOTE->isEnabled());
        QCOMPARE(t->GRIDDADOS->colunas(), int(C::TOTAL_NORMAL));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        QCOMPARE(t->GRIDDADOS->texto(1, C::TIPO_RAZAO), QStringLiteral("FORNECEDOR"));
        QCOMPARE(t->LBLvDISPONIVEL->text(), QStringLiteral("400,00"));
        QCOMPARE(t->gVALOR_LISTADO, reais("412,50"));
        escolher(t->CMBGRID, QStringLiteral("DETALHADA"));
        QCOMPARE(t->GRIDDADOS->colunas(), int(C::TOTAL_DETALHADA));
        QCOMPARE(t->GRIDDADOS->texto(0, C::NR_CHEQUE), QStringLiteral("NR.CHEQUE"));
        retratar(*t, QStringLiteral("lote_02_duplicatas_detalhada"));
        QCOMPARE(t->GRIDDADOS->texto(0, C::CONTA), QStringLiteral("CONTA"));
        QCOMPARE(t->GRIDDADOS->texto(2, C::STATUS), um(QStringLiteral("SELECT STATUS FROM ztr_status WHERE SPS = 730")));

        // The slips again: the batch's value and the amount to pay, at sight.
        t->OPTBOLETOS_LOTE->click();
        QVERIFY(!t->CMBGRID->isEnabled());
        QCOMPARE(t->GRIDDADOS->colunas(), int(C::TOTAL_NORMAL));
        QCOMPARE(t->GRIDDADOS->texto(2, C::NAJUSTE), QStringLiteral("S"));
        QCOMPARE(t->LBLvDISPONIVEL->text(), QStringLiteral("400,00"));
        QCOMPARE(t->LBLMRESULTADO->text(), QStringLiteral("TOTAL"));
        // The list's total is the bills' own; the posting's value is what the slips are
        // paid, as staged for each (602 with its fine and interest).
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("412,50"));
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("412,50"));
        QCOMPARE(t->LBLvTOTAL->text(), QStringLiteral("412,50"));
        QCOMPARE(t->LBLITENSELECIONADOS->text(), QStringLiteral("Foram selecionados >> 2 Items"));
        QCOMPARE(t->gQTDE_ITENS, 2);
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QStringLiteral("A VISTA"));
        QCOMPARE(t->TABGERAL->currentIndex(), 7);

        // The account the batch is paid from, with what a TED costs from it.
        t->TABGERAL->setCurrentIndex(5);
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("BOLETO BANCARIO"));
        QVERIFY(t->FRAOPFI_CtaCC->isVisibleTo(t));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->LBLcCTA, QStringLiteral("1"));
        QVERIFY(t->FRACONTA_MOVIMENTO_CORRENTE->isVisibleTo(t) && t->FRACONTA_MOVIMENTO->isHidden());
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO TESTE-3"));
        QCOMPARE(t->LBLAGENCIA->text(), QStringLiteral("0001-9"));
        QCOMPARE(t->LBLFANTASIABCO->text(), QStringLiteral("BANCO DO BRASIL"));
        QVERIFY(t->LBLTARIFA_TED->isVisibleTo(t));
        QCOMPARE(t->LBLTARIFA_TED->text(), QStringLiteral("8,5"));
        QCOMPARE(t->LBLVALOR, QStringLiteral("8,5"));
        retratar(*t, QStringLiteral("lote_03_conta_tarifa_ted"));

        // Concluded while the grid shows the payables list: the slips listed are paid.
        t->OPTDUPLICATAS_LOTE->click();
        QCOMPARE(t->GRIDDADOS->texto(1, C::NAJUSTE), QString());
        Servicos::atual().mensagens.limpar();
        t->TABGERAL->setCurrentIndex(5);
        QVERIFY(!t->BtConcluir->isHidden());
        t->BtConcluir->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        // The settlement screen starts again on a new, empty batch.
        QVERIFY(baixa->LBLnLOG != lote);
        QCOMPARE(baixa->mQTDE_DESPESA, 0);

        // One operation on the account; each slip settled with its own amount and status.
        QCOMPARE(lista(QStringLiteral("SELECT cCTA, IDtOPCX FROM fin_conta_opcx")), QStringLiteral("1|4"));
        QCOMPARE(lista(QStringLiteral("SELECT D.NR_DUPLICATA, D.SPS, B.vPAGO, B.DT_PAGO, M.vSAQUE, M.cCTA, S.vSAQUE "
                                      "FROM fin_despesa_duplicata D "
                                      "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = D.NR_DUPLICATA "
                                      "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA "
                                      "JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE "
                                      "WHERE D.NR_DUPLICATA IN (601, 602) ORDER BY D.NR_DUPLICATA")),
                 QStringLiteral("601|943|150.00|2024-01-20|150.00|1|150.00;"
                                "602|944|262.50|2024-01-22|262.50|1|262.50"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE WHERE cCTA = 1")), QStringLiteral("412.50"));
        // The fine and interest of 602 recorded as its adjustment, tied to its settlement.
        QCOMPARE(lista(QStringLiteral("SELECT A.NR_DUPLICATA, A.IDtAjuste, A.jAjuste, A.vMulta, A.vJuros, A.vAJUSTAR, "
                                      "A.vAJUSTADO, A.nBAIXA = B.nBAIXA FROM FIN_AJUSTE A "
                                      "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = A.NR_DUPLICATA")),
                 QStringLiteral("602|1|0|10.00|2.50|12.50|262.50|1"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_DUPLICATA, COALESCE(vAJUSTE, 0), vDUPLICATA FROM fin_despesa_duplicata "
                                      "WHERE NR_DUPLICATA IN (601, 602) ORDER BY 1")),
                 QStringLiteral("601|0.00|150.00;602|12.50|250.00"));
        // The slips were paid by bank slip, not by transfer: no fee was booked.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_DESPESA WHERE DOCUMENTO = 'TARIFA TED'")),
                 QStringLiteral("0"));
    }


    // A batch paid in two parts and closed by "Encerrar", on the list the settlement
    // screen handed over and on the bank-slip list asked for again: the amount the
    // parts split is what the slips are staged to be paid (602 with its fine, with a
    // discount, or plain), so the parts close it and every row moves that, to the cent.
    // A slip whose discount passes its value and charges has a negative amount to
    // pay: it is not marked, so no batch handed to the posting screen carries it.
    void descontoAlemDoValorForaDoLote()
    {
        auto baixa = std::make_unique<Baixa>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        baixa->INICIAR_TELA();
        baixa->show();
        baixa->BtBoleto->click();
        escolher(baixa->CMBSEL, QStringLiteral("PAGAMENTO DE VARIOS BOLETOS"));
        baixa->BTPESQUISAR->click();
        baixa->GRIDDADOS_Click(linhaDoTitulo(baixa->GRIDDADOS, QStringLiteral("000000601")));
        QCOMPARE(baixa->LBLvDUPLFAT->text(), QStringLiteral("150,00"));
        baixa->CHKAJUSTE->setChecked(true);
        QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
        for (QLineEdit *c : {baixa->TXTvMulta, baixa->TXTvJuros, baixa->TXTvDesc}) {
            c->setText(c == baixa->TXTvDesc ? QStringLiteral("200,00") : QStringLiteral("0"));
            QCoreApplication::sendEvent(c, &saida);
        }
        QCOMPARE(baixa->LBLvDUPLFAT->text(), QStringLiteral("-50,00"));
        Servicos::atual().mensagens.limpar();
        baixa->BTMARCAR->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O VALOR INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O VALOR DIGITADO"));
        QCOMPARE(baixa->LBLPROCESSO, QStringLiteral("ADBOLETO"));
        QCOMPARE(baixa->mQTDE_DESPESA, 0);
        QVERIFY(baixa->BtConcluir->isHidden());
        QCOMPARE(um(QStringLiteral("SELECT CONCAT((SELECT COUNT(*) FROM zxtemp_despesa_duplicata_baixa), '/', "
                                   "(SELECT nLOG FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 601))")),
                 QStringLiteral("0/0"));
    }

    void loteEncerradoPeloComposto_data()
    {
        QTest::addColumn<bool>("listaDeBoletos");
        QTest::addColumn<QString>("pago602");
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<QString>("total");
        const std::array<std::array<const char *, 4>, 3> casos{{
            {"multa", "262,50", "S", "412,50"},
            {"desconto", "240,00", "N", "390,00"},
            {"sem acrescimo", "250,00", "N", "400,00"},
        }};
        for (const bool boletos : {false, true})
            for (const auto &c : casos)
                QTest::newRow(qPrintable(QString::fromLatin1(boletos ? "lista de boletos, " : "entregue, ")
                                         + QString::fromLatin1(c[0])))
                    << boletos << QString::fromLatin1(c[1]) << QString::fromLatin1(c[2]) << QString::fromLatin1(c[3]);
    }
    void loteEncerradoPeloComposto()
    {
        QFETCH(bool, listaDeBoletos);
        QFETCH(QString, pago602);
        QFETCH(QString, ajuste);
        QFETCH(QString, total);
        carregarLote();
        rodar(QStringLiteral("UPDATE zxtemp_despesa_duplicata_baixa SET vPAGO = %1, CHK_AJUSTE = '%2' "
                             "WHERE NR_DUPLICATA = 602")
                  .arg(QString(pago602).replace(u',', u'.'), ajuste));
        // The batch holds the two slips only, as the settlement screen marks them.
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET nLOG = 0 WHERE NR_DUPLICATA IN (605, 606, 607);"
                             "DELETE FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA = 605;"));
        auto t = telaDoLote(77);
        if (listaDeBoletos) {
            t->OPTDUPLICATAS_LOTE->click();
            t->OPTBOLETOS_LOTE->click();
        }
        QCOMPARE(t->loteAPagar().size(), size_t(2));
        QCOMPARE((QStringList{t->TXTvValor->text(), t->TXTVALOR->text(), t->LBLvTOTAL->text()}), QStringList(3, total));

        const auto sair = [](QWidget *w) {
            QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(w, &e);
        };
        const auto parte = [&](const QString &valor) {
            t->TABGERAL->setCurrentIndex(5);
            escolher(t->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
            escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("BOLETO BANCARIO"));
            escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
            t->TXTVALOR->setText(valor);
            sair(t->TXTVALOR);
            QCOMPARE(t->CMBMODELO_PAGTO->currentText(), QStringLiteral("PAGAMENTO COMPOSTO"));
            t->OPTPAGARAGORA->click();
            t->BtConfirmar->click();
            QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        };
        Servicos::atual().mensagens.limpar();
        parte(QStringLiteral("100,00"));
        const texto::Dinheiro resto = reais(total.toUtf8().constData()) - reais("100,00");
        parte(resto.formatar());
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("0,00"));
        QVERIFY(t->BTENCERRAR->isVisible());
        t->BTENCERRAR->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));

        const QString totalBanco = QString(total).replace(u',', u'.');
        const QString pagoBanco = QString(pago602).replace(u',', u'.');
        // One operation; each slip settled at what it was staged, and its withdrawals
        // and movements add up to that.
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx")), QStringLiteral("1"));
        QCOMPARE(lista(QStringLiteral("SELECT B.NR_DUPLICATA, B.vPAGO, SUM(M.vSAQUE), SUM(S.vSAQUE) "
                                      "FROM fin_despesa_duplicata_baixa B "
                                      "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA "
                                      "JOIN FIN_CONTA_MOVE_SAQUE S ON S.nSAQUE = M.nSAQUE "
                                      "GROUP BY B.NR_DUPLICATA, B.vPAGO ORDER BY B.NR_DUPLICATA")),
                 QStringLiteral("601|150.00|150.00|150.00;602|%1|%1|%1").arg(pagoBanco));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE WHERE cCTA = 1")), totalBanco);
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE_SAQUE")), totalBanco);
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx_baixa B JOIN fin_conta_opcx O "
                                   "ON O.NR_OPCX = B.NR_OPCX")),
                 QStringLiteral("2"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_DUPLICATA, SPS FROM fin_despesa_duplicata "
                                      "WHERE NR_DUPLICATA IN (601, 602) ORDER BY 1")),
                 QStringLiteral("601|943;602|944"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), ajuste == u"S" ? QStringLiteral("1")
                                                                                       : QStringLiteral("0"));
    }

    // A slip taken out of the batch leaves it at once (stamp and work row) and shows
    // red again in the open list, while the batch's grid, count and total stay as the
    // last mark left them until the next mark.
    void boletoRetiradoDoLote()
    {
        auto baixa = std::make_unique<Baixa>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        baixa->INICIAR_TELA();
        baixa->show();
        baixa->BtBoleto->click();
        escolher(baixa->CMBSEL, QStringLiteral("PAGAMENTO DE VARIOS BOLETOS"));
        baixa->BTPESQUISAR->click();
        for (const char *numero : {"000000601", "000000602"}) {
            baixa->GRIDDADOS_Click(linhaDoTitulo(baixa->GRIDDADOS, QString::fromLatin1(numero)));
            baixa->OPTVENCTO->click();
            baixa->BTMARCAR->click();
        }
        QCOMPARE(baixa->mQTDE_DESPESA, 2);
        const QStringList antes{baixa->LBLITENSEL_DESPESA->text(), baixa->LBLVLTOTAL_DESPESA->text()};
        QCOMPARE(antes, (QStringList{QStringLiteral("Foram selecionados >> 2 Items"), QStringLiteral("400,00")}));

        // Back in the list, read again on the due date of the slip clicked, the slip
        // marked shows green and is taken out from there.
        baixa->GRIDDADOS_Click(linhaDoTitulo(baixa->GRIDDADOS, QStringLiteral("000000602")));
        baixa->BTCANCELASEL->click();
        QCOMPARE(coluna(baixa->GRIDDADOS, C::FATURA),
                 (QStringList{QStringLiteral("000000602"), QStringLiteral("000000603"), QStringLiteral("000000604")}));
        QCOMPARE(baixa->GRIDDADOS->corFundo(linhaDoTitulo(baixa->GRIDDADOS, QStringLiteral("000000602")), 1),
                 QColor(0, 255, 0));
        baixa->GRIDDADOS_Click(linhaDoTitulo(baixa->GRIDDADOS, QStringLiteral("000000602")));
        QVERIFY(!baixa->BTDESMARCAR->isHidden());
        baixa->BTDESMARCAR->click();
        QCOMPARE(baixa->LBLPROCESSO, QStringLiteral("RETBOLETO"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_DUPLICATA, nLOG FROM fin_despesa_duplicata WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("602|0"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("0"));
        QCOMPARE(baixa->GRIDDADOS->corFundo(linhaDoTitulo(baixa->GRIDDADOS, QStringLiteral("000000602")), 1),
                 QColor(255, 192, 192));
        QCOMPARE(baixa->mQTDE_DESPESA, 2);
        QCOMPARE(baixa->GRIDDUPLICATA->linhasDados(), 2);
        QCOMPARE((QStringList{baixa->LBLITENSEL_DESPESA->text(), baixa->LBLVLTOTAL_DESPESA->text()}), antes);

        // The next mark shows the batch as it now is.
        baixa->GRIDDADOS_Click(linhaDoTitulo(baixa->GRIDDADOS, QStringLiteral("000000603")));
        baixa->OPTVENCTO->click();
        baixa->BTMARCAR->click();
        QCOMPARE(baixa->mQTDE_DESPESA, 2);
        QCOMPARE((QStringList{baixa->LBLITENSEL_DESPESA->text(), baixa->LBLVLTOTAL_DESPESA->text()}),
                 (QStringList{QStringLiteral("Foram selecionados >> 2 Items"), QStringLiteral("450,00")}));
    }
    // A slip taken out of the batch at another workstation after the posting screen
    // listed it is not paid: the conclusion names it and pays the rest, to the cent.
    void boletoRetiradoEmOutraEstacao()
    {
        carregarLote();
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET nLOG = 0 WHERE NR_DUPLICATA IN (605, 606, 607);"
                             "DELETE FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA = 605;"));
        auto t = telaDoLote(77);
        QCOMPARE(t->loteAPagar().size(), size_t(2));
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("412,50"));
        t->TABGERAL->setCurrentIndex(5);
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("BOLETO BANCARIO"));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        QCOMPARE(t->LBLcCTA, QStringLiteral("1"));

        // The settlement screen's unmark, on its own connection: stamp back to 0, work row gone.
        db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        outra.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET nLOG = 0 WHERE NR_DUPLICATA = 602"));
        outra.executar(QStringLiteral("DELETE FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA = 602"));

        Servicos::atual().mensagens.limpar();
        t->BtConcluir->click();
        QCOMPARE(lista(QStringLiteral("SELECT D.NR_DUPLICATA, D.SPS, B.vPAGO, M.vSAQUE FROM fin_despesa_duplicata D "
                                      "JOIN fin_despesa_duplicata_baixa B ON B.NR_DUPLICATA = D.NR_DUPLICATA "
                                      "JOIN FIN_CONTA_MOVE M ON M.nBAIXA = B.nBAIXA ORDER BY D.NR_DUPLICATA")),
                 QStringLiteral("601|943|150.00|150.00"));
        QCOMPARE(lista(QStringLiteral("SELECT SPS, vDUPLICATA, COALESCE(vAJUSTE, 0) FROM fin_despesa_duplicata "
                                      "WHERE NR_DUPLICATA = 602")),
                 QStringLiteral("730|250.00|5.00"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM FIN_AJUSTE")), QStringLiteral("0"));
        QCOMPARE(um(QStringLiteral("SELECT SUM(vSAQUE) FROM FIN_CONTA_MOVE_SAQUE")), QStringLiteral("150.00"));
        QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM fin_conta_opcx")), QStringLiteral("1"));
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("AS DUPLICATAS 602 NÃO FORAM BAIXADAS ,FORAM BAIXADAS OU SELECIONADAS EM OUTRA ESTAÇÃO !"));
    }

    // Closed by "Encerrar" after a slip left the batch elsewhere: the parts were given
    // for both slips, so nothing is paid and the slip is named.
    void boletoRetiradoAntesDoEncerrar()
    {
        carregarLote();
        rodar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET nLOG = 0 WHERE NR_DUPLICATA IN (605, 606, 607);"
                             "DELETE FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA = 605;"));
        auto t = telaDoLote(77);
        QCOMPARE(t->loteAPagar().size(), size_t(2));
        Servicos::atual().mensagens.limpar();
        t->TABGERAL->setCurrentIndex(5);
        escolher(t->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("BOLETO BANCARIO"));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO TESTE"));
        t->TXTVALOR->setText(QStringLiteral("412,50"));
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(t->TXTVALOR, &e);
        t->OPTPAGARAGORA->click();
        t->BtConfirmar->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QVERIFY(t->BTENCERRAR->isVisible());

        db::Conexao outra = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        outra.executar(QStringLiteral("UPDATE FIN_DESPESA_DUPLICATA SET nLOG = 0 WHERE NR_DUPLICATA = 601"));
        outra.executar(QStringLiteral("DELETE FROM zxtemp_despesa_duplicata_baixa WHERE NR_DUPLICATA = 601"));

        t->BTENCERRAR->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("AS DUPLICATAS 601 NÃO FORAM BAIXADAS ,FORAM BAIXADAS OU SELECIONADAS EM OUTRA ESTAÇÃO !"));
        for (const char *tabela : {"fin_conta_opcx", "fin_conta_opcx_baixa", "fin_despesa_duplicata_baixa",
                                   "FIN_CONTA_MOVE", "FIN_CONTA_MOVE_SAQUE", "FIN_AJUSTE"})
            QCOMPARE(um(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela)), QStringLiteral("0"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_DUPLICATA, SPS, vDUPLICATA FROM fin_despesa_duplicata "
                                      "WHERE NR_DUPLICATA IN (601, 602) ORDER BY 1")),
                 QStringLiteral("601|730|150.00;602|730|250.00"));
    }

    // A batch with no bank slip: the message, nothing listed, and nothing to pay,
    // neither slips nor the value and totals an earlier list left on screen.
    void loteSemBoletos()
    {
        auto t = telaDoLote(4242);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        const auto antes = [&t] {
            for (QLabel *l : {t->LBLvDISPONIVEL, t->LBLvSELECIONADO, t->LBLvPdte, t->LBLvTOTAL, t->LBLITENSELECIONADOS})
                l->setText(QStringLiteral("9,99"));
            t->TXTvValor->setText(QStringLiteral("9,99"));
            t->TXTVALOR->setText(QStringLiteral("9,99"));
        };
        const auto depois = [&t] {
            return QStringList{t->LBLvDISPONIVEL->text(), t->LBLvSELECIONADO->text(), t->LBLvPdte->text(),
                               t->LBLvTOTAL->text(), t->LBLITENSELECIONADOS->text(), t->TXTvValor->text(),
                               t->TXTVALOR->text()};
        };
        antes();
        t->OPTBOLETOS_LOTE->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("Não Ocorreu Seleção de registros !"));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->GRIDDADOS->colunas(), int(C::TOTAL_NORMAL));
        QCOMPARE(depois(), QStringList(7, QString()));
        QCOMPARE(t->gQTDE_ITENS, 0);
        QVERIFY(t->loteAPagar().empty());
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QStringLiteral("A VISTA"));

        // The payables list of an empty batch: no total or count of an earlier list.
        antes();
        Servicos::atual().mensagens.limpar();
        t->OPTDUPLICATAS_LOTE->click();
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList());
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE((QStringList{t->LBLvDISPONIVEL->text(), t->LBLITENSELECIONADOS->text()}), QStringList(2, QString()));
        QVERIFY(t->LBLITENSELECIONADOS->isHidden());

        // The 13-column bank-slip layout, emptied of any list and total.
        t->LBLvSELECIONADO->setText(QStringLiteral("1,00"));
        t->AJUSTAR_GRIDDUPLICATA_BOLETO();
        QCOMPARE(t->GRIDDADOS->colunas(), 13);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->GRIDDADOS->texto(0, 4), QStringLiteral("VL.DUPLICATAMO"));
        QCOMPARE(t->GRIDDADOS->texto(0, 12), QStringLiteral("STATUS"));
        QVERIFY(t->LBLvSELECIONADO->text().isEmpty());
        QCOMPARE(t->gQTDE_ITENS, 0);
    }

    // A slip list cut at its 2000 items shows no value and leaves nothing to pay:
    // neither its own total, which the user does not see whole, nor an earlier one.
    void boletosDoLoteAlemDoLimite()
    {
        rodar(QStringLiteral(
            "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, CE, DOCUMENTO, DT_DESPESA, vDESPESA, SPS, SIT_REG) VALUES "
            "(6004, 4, 200, 1, 'NF 604', '2024-01-05', 2001.00, 730, 'E');"
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, cMO, CFMO, OPFI, "
            "SPS, SIT_REG, DT_EM, nLOG) SELECT 710000 + seq, 6004, '001/001', '2024-01-25', 1.00, 1, 1, 3, 730, 'E', "
            "'2024-01-05', 4444 FROM seq_1_to_2001;"));
        auto t = telaDoLote(4444);
        t->LBLvDISPONIVEL->setText(QStringLiteral("9,99"));
        t->TXTvValor->setText(QStringLiteral("9,99"));
        t->TXTVALOR->setText(QStringLiteral("9,99"));
        t->LBLvTOTAL->setText(QStringLiteral("9,99"));
        Servicos::atual().mensagens.limpar();
        t->OPTBOLETOS_LOTE->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2000);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES "
                                            ",UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM")});
        for (const QString &v : {t->LBLvDISPONIVEL->text(), t->TXTvValor->text(), t->TXTVALOR->text(),
                                 t->LBLvTOTAL->text()})
            QCOMPARE(v, QString());
        QVERIFY(t->loteAPagar().empty());
        rodar(QStringLiteral("DELETE FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = 6004;"
                             "DELETE FROM FIN_DESPESA WHERE NR_DESPESA = 6004;"));
    }

    // Past the list's 4000 bills the listing stops there, names the usual 2000 items
    // and shows no total or count.
    void duplicatasDoLoteAlemDoLimite()
    {
        rodar(QStringLiteral(
            "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, CE, DOCUMENTO, DT_DESPESA, vDESPESA, SPS, SIT_REG) VALUES "
            "(6003, 4, 200, 1, 'NF 603', '2024-01-05', 4001.00, 730, 'E');"
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, cMO, CFMO, OPFI, "
            "SPS, SIT_REG, DT_EM, nLOG) SELECT 700000 + seq, 6003, '001/001', '2024-01-25', 1.00, 1, 1, 3, 730, 'E', "
            "'2024-01-05', 4343 FROM seq_1_to_4001;"));
        auto t = telaDoLote(4343);
        t->LBLvDISPONIVEL->setText(QStringLiteral("9,99"));
        t->LBLITENSELECIONADOS->setText(QStringLiteral("9,99"));
        Servicos::atual().mensagens.limpar();
        t->OPTDUPLICATAS_LOTE->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 4000);
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{QStringLiteral("LIMITE DE PESQUISA POR USUARIO 2000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES "
                                            ",UTILIZE OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM")});
        // Cut short, no total or count, nor an earlier list's.
        QCOMPARE((QStringList{t->LBLvDISPONIVEL->text(), t->LBLITENSELECIONADOS->text()}), QStringList(2, QString()));
        rodar(QStringLiteral("DELETE FROM FIN_DESPESA_DUPLICATA WHERE NR_DESPESA = 6003;"
                             "DELETE FROM FIN_DESPESA WHERE NR_DESPESA = 6003;"));
    }

    // The party of the settlement search on the shared panel: a head office opens the
    // branch picker, whose choice (the group, the head office alone, a branch) decides
    // the titles listed; cancelling it leaves the party type alone.
    void parteDaPesquisa_data()
    {
        QTest::addColumn<QString>("escolha");
        QTest::addColumn<QString>("escopo");
        QTest::addColumn<QStringList>("titulos");
        // 610: a posting of the head office that carries no group code: the head
        // office's own, but outside the group the group code gathers.
        const QStringList matriz{QStringLiteral("000000601"), QStringLiteral("000000602"), QStringLiteral("000000603"),
                                 QStringLiteral("000000604"), QStringLiteral("000000610")};
        QStringList grupo{QStringLiteral("000000601"), QStringLiteral("000000602"), QStringLiteral("000000603"),
                          QStringLiteral("000000604"), QStringLiteral("000000608")};
        QStringList todos = QStringList(matriz) << QStringLiteral("000000608") << QStringLiteral("000000609");
        todos.sort();
        QTest::newRow("grupo") << QStringLiteral("GRUPO") << QStringLiteral("MATRIZ + FILIAL") << grupo;
        QTest::newRow("matriz") << QStringLiteral("MATRIZ") << QStringLiteral("MATRIZ") << matriz;
        QTest::newRow("filial") << QStringLiteral("FILIAL") << QStringLiteral("FILIAL")
                                << QStringList{QStringLiteral("000000608")};
        QTest::newRow("cancelada") << QStringLiteral("CANCELAR") << QString() << todos;
    }
    void parteDaPesquisa()
    {
        QFETCH(QString, escolha);
        QFETCH(QString, escopo);
        QFETCH(QStringList, titulos);
        rodar(QStringLiteral(
            "UPDATE SIS_RS_FORNECEDOR SET CMZ = 200 WHERE CRS = 200;"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, NOME_FILIAL, IDtRS, IDcRS, CMZ, SIT_REG) VALUES "
            "(201, 'FORNECEDOR TESTE', 'FILIAL SUL', 4, 4, 200, 'E'),"
            "(210, 'OUTRO FORNECEDOR LTDA', NULL, 4, 1, NULL, 'E');"
            "UPDATE FIN_DESPESA SET cMZ = 200 WHERE NR_DESPESA = 6000;"
            "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, cMZ, CE, DOCUMENTO, DT_DESPESA, vDESPESA, SPS, SIT_REG) VALUES "
            "(6003, 4, 201, 200, 1, 'NF 603', '2024-01-05', 70.00, 730, 'E'),"
            "(6004, 4, 210, NULL, 1, 'NF 604', '2024-01-05', 60.00, 730, 'E'),"
            "(6005, 4, 200, NULL, 1, 'NF 605', '2024-01-05', 55.00, 730, 'E');"
            "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, cMO, CFMO, OPFI, "
            "SPS, SIT_REG, DT_EM) VALUES "
            "(608, 6003, '001/001', '2024-01-25', 70.00, 1, 1, 3, 730, 'E', '2024-01-05'),"
            "(609, 6004, '001/001', '2024-01-25', 60.00, 1, 1, 3, 730, 'E', '2024-01-05'),"
            "(610, 6005, '001/001', '2024-01-25', 55.00, 1, 1, 3, 730, 'E', '2024-01-05');"));

        auto baixa = std::make_unique<Baixa>(sessaoTela(), QStringLiteral("REAL"), QStringLiteral("CTRLE DE BAIXA"));
        baixa->INICIAR_TELA();
        baixa->show();
        baixa->BtBoleto->click();
        escolher(baixa->CMBSEL, QStringLiteral("PAGAMENTO DE VARIOS BOLETOS"));
        QVERIFY(!baixa->PAINEL->FRARAZAO->isHidden());
        QVERIFY(baixa->FRAMOSTRARRS->isHidden());
        escolher(baixa->CMBTIPORAZAO, QStringLiteral("FORNECEDOR"));
        QCOMPARE(baixa->LBLIDtRS, QStringLiteral("4"));
        retratar(*baixa, QStringLiteral("baixa_parte_tipo"));
        // Head offices and single suppliers only: the branch is chosen in the picker.
        QCOMPARE(baixa->CMBRAZAOSOCIAL->findText(QStringLiteral("FORNECEDOR TESTE")) >= 0, true);
        QCOMPARE(baixa->CMBRAZAOSOCIAL->count(), 2);

        QString titulo;
        Servicos::atual().navegador.aoAbrir([&](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            if (!f)
                return -1;
            titulo = f->LBLOUTROFORM;
            if (escolha == u"CANCELAR") {
                f->BtCancela->click();
                return d->result();
            }
            if (escolha == u"GRUPO")
                f->OPTMATRIZFILIAL->click();
            else if (escolha == u"MATRIZ")
                f->OPTMATRIZ->click();
            else {
                f->OPTFILIAL->click();
                const int i = f->CMBRAZAO->findText(QStringLiteral("FILIAL SUL"));
                f->CMBRAZAO->setCurrentIndex(i);
                Q_EMIT f->CMBRAZAO->activated(i);
            }
            f->BtConfirma->click();
            return d->result();
        });
        escolher(baixa->CMBRAZAOSOCIAL, QStringLiteral("FORNECEDOR TESTE"));
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        QCOMPARE(titulo, QStringLiteral("BAIXAR CONTA CORRENTE"));
        QCOMPARE(baixa->LBLTIPOCST_RS, escopo);
        if (escolha == u"CANCELAR") {
            QVERIFY(baixa->LBLRAZAOSOCIAL->text().isEmpty());
            QVERIFY(baixa->FRAMOSTRARRS->isHidden());
        } else {
            QVERIFY(!baixa->FRAMOSTRARRS->isHidden());
            QVERIFY(baixa->PAINEL->FRARAZAO->isHidden());
            QCOMPARE(baixa->LBLCMZ, QStringLiteral("200"));
        }
        retratar(*baixa, QStringLiteral("baixa_parte_") + escolha.toLower());
        baixa->BTPESQUISAR->click();
        QStringList vistos = coluna(baixa->GRIDDADOS, C::FATURA);
        vistos.sort();
        QCOMPARE(vistos, titulos);

        if (escolha != u"CANCELAR") {
            // A click on the party chosen gives the lists back, with no party and no scope.
            QTest::mouseClick(baixa->LBLRAZAOSOCIAL, Qt::LeftButton);
            QVERIFY(baixa->LBLCRS.isEmpty() && baixa->LBLTIPOCST_RS.isEmpty() && baixa->LBLCMZ.isEmpty());
            QVERIFY(baixa->CMBTIPORAZAO->currentText().isEmpty());
            QVERIFY(!baixa->PAINEL->FRARAZAO->isHidden());
            baixa->BTPESQUISAR->click();
            QCOMPARE(baixa->GRIDDADOS->linhasDados(), 7);
        }
    }

    // A billing's fiscal and service-order links taken back: live rows only, the
    // others untouched, and each change named for the reversal register.
    void vinculosFiscais()
    {
        rodar(QStringLiteral(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPS, SIT_REG) VALUES (9001, 300, 'E'), (9002, 300, 'E');"
            "INSERT INTO fiscal_arqlf_relnota (NR_FISCAL, ITEM, SPS, SIT_REG) VALUES "
            "(9001, 1, 300, 'E'), (9001, 2, 300, 'E'), (9001, 3, 300, 'X'), (9002, 1, 300, 'E');"
            "INSERT INTO fiscal_lfrelretorno (NR_FISCAL, NR_OS, SIT_FAT, SPS, SIT_REG) VALUES "
            "(9001, 71, 'F', 510, 'E'), (9001, 72, 'F', 510, 'X'), (9002, 73, 'F', 510, 'E');"
            "INSERT INTO OS_DISPONIVEL (NR_OS, PSE, SDISP, SIT_OS, SIT_FAT, RMX, SRE, NR_FISCAL, SIT_REG) VALUES "
            "(71, 1, 'N', 9, 'F', 55, 'N', 9001, 'E'), (72, 1, 'N', 9, 'F', 55, 'N', 9001, 'X'),"
            "(73, 1, 'N', 9, 'F', 56, 'N', 9002, 'E');"));
        std::vector<DetalheEstorno> detalhes;
        db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
            detalhes.clear();
            for (auto &&d : ESTORNAR_FISCAL_LFRELRETORNO(c, {71, 72}))
                detalhes.push_back(d);
            for (auto &&d : ESTORNAR_OS_DISPONIVEL(c, {71, 72}))
                detalhes.push_back(d);
            for (auto &&d : ESTORNAR_FISCAL_ARQLF(c, 9001))
                detalhes.push_back(d);
            for (auto &&d : ESTORNAR_FISCAL_ARQLF_RELNOTA(c, 9001))
                detalhes.push_back(d);
        });
        QCOMPARE(lista(QStringLiteral("SELECT NR_OS, NR_FISCAL, SIT_FAT, SPS, SIT_REG FROM fiscal_lfrelretorno ORDER BY NR_OS")),
                 QStringLiteral("71|0|E|505|E;72|9001|F|510|X;73|9002|F|510|E"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_OS, SDISP, SIT_OS, SIT_FAT, COALESCE(RMX, 'NULL'), SRE, NR_FISCAL, SIT_REG "
                                      "FROM OS_DISPONIVEL ORDER BY NR_OS")),
                 QStringLiteral("71|E|7|E|NULL|S|0|E;72|N|9|F|55|N|9001|X;73|N|9|F|56|N|9002|E"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_FISCAL, SPS, SIT_REG FROM FISCAL_ARQLF ORDER BY NR_FISCAL")),
                 QStringLiteral("9001|900|Z;9002|300|E"));
        QCOMPARE(lista(QStringLiteral("SELECT NR_FISCAL, ITEM, SPS, SIT_REG FROM fiscal_arqlf_relnota "
                                      "ORDER BY NR_FISCAL, ITEM")),
                 QStringLiteral("9001|1|900|X;9001|2|900|X;9001|3|300|X;9002|1|300|E"));
        QStringList tabelas;
        for (const DetalheEstorno &d : detalhes)
            tabelas << d.tabela + u'.' + d.campo;
        QCOMPARE(tabelas, (QStringList{QStringLiteral("FISCAL_LFRELRETORNO.NR_FISCAL"),
                                       QStringLiteral("FISCAL_LFRELRETORNO.SIT_FAT"),
                                       QStringLiteral("FISCAL_LFRELRETORNO.SPS"), QStringLiteral("OS_DISPONIVEL.SIT_OS"),
                                       QStringLiteral("FISCAL_ARQLF.SPS"), QStringLiteral("FISCAL_ARQLF_RELNOTA.SPS")}));
        QCOMPARE(detalhes.back().informacao, QStringLiteral("NR_FISCAL 9001: 2 ITENS, ALTERADO STATUS PARA 900"));

        // A document already voided, and no service orders: nothing changes, nothing is named.
        db::executarEmTransacao(QStringLiteral("ARVENTIS"), [&](db::Conexao &c) {
            detalhes = ESTORNAR_FISCAL_ARQLF(c, 9001);
            QVERIFY(ESTORNAR_OS_DISPONIVEL(c, {}).empty());
            QVERIFY(ESTORNAR_FISCAL_LFRELRETORNO(c, {}).empty());
        });
        QVERIFY(detalhes.empty());
    }
};

ARV_TEST_MAIN(tst_LoteBoleto)
#include "tst_lote_boleto.moc"
