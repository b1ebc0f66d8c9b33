// A purchase whose bill is paid on the settlement screen, through its widgets, shows
// that payment in the general reports' purchases list.
#include "registro_teste.h"
#include "teste_main.h"
#include "tela_teste.h"

#include "../../finance/postings/settlement/fixture_baixa.h"

#include "core/db/relogio.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"
#include "reports/general/financeiro_frmrelatorio_gerais.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace arv;
using namespace arv::teste;
using namespace arv::teste::baixa;
using namespace Qt::Literals::StringLiterals;

namespace {

// Finds the grid row whose column 0 shows exactly this number, zeros included, and gives the first
// match.
int linhaDoTitulo(ui::Grade *g, const QString &numero)
{
    // Row 0 holds the headings, so a match is at least 1 and the caller's r > 0 rejects only a
    // missing bill.
    for (int r = 1; r < g->linhas(); ++r)
        if (g->texto(r, 0) == numero)
            return r;
    return -1;
}

} // namespace

class tst_ComprasPagas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        carregarReferencias();
        // The clock is fixed so that no result depends on the day the test runs. The payment date
        // expected below, 25/01/2024, is three days later than this clock.
        db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(10, 0)); });
    }

    void init()
    {
        limparBaixa();
        // The one-row check on the purchases list holds only if no earlier purchase or bill link
        // is left.
        BancoTeste::atual().limpar(u"arventis"_s, {u"ESTOQUE_CPRA"_s, u"FIN_DESPESA_RELDEBITO"_s});
        carregarTitulos();
        // The purchase behind the payable posting 6000, its bills linked as the
        // account settlement links them; the first is 602.
        rodar(u"INSERT INTO ESTOQUE_CPRA (nCPRA, CRS, TIPO_RS, DT_EM, vTotCPRA, NR_NFE, NR_DESPESA, "
              "OPERACAO_FINANCEIRA, SIT_TITULO, SPS, SIT_REG) VALUES "
              "(9601, 200, 4, '2024-01-05', 1000.00, 600, 6000, 'BOLETO BANCARIO', 'A', 730, 'E');"
              "INSERT INTO FIN_DESPESA_RELDEBITO (NR_RELDEBITO, NR_DUPLICATA, NR_DESPESA, SIT_REG) VALUES "
              "(96001, 602, 6000, 'E'), (96002, 603, 6000, 'E');"_s);
        // Marking the bill is later checked to raise no message at all, so anything told before
        // the test is dropped here.
        Servicos::atual().mensagens.limpar();
    }

    void duplicataBaixadaNaTelaApareceNaLista()
    {
        db::Sessao s = sessao();
        s.usuario = u"DEMO"_s;
        auto baixa = std::make_unique<::arv::lancamentos::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA>(s, u"REAL"_s,
                                                                                           u"CTRLE DE BAIXA"_s);
        baixa->INICIAR_TELA();
        baixa->BTBAIXAR_DUPLICATA->click();
        QVERIFY(baixa->CMBSEL->count() > 0);
        baixa->CMBSEL->setCurrentIndex(0);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is
        // sent by hand to run the screen's handler.
        Q_EMIT baixa->CMBSEL->activated(0);
        escolher(baixa->CMBNOME_CONTA, u"BANCO TESTE"_s);
        baixa->BtConfirmar->click();
        QCOMPARE(baixa->LBLPROCESSO, u"INFORMAR"_s);
        baixa->BTPESQUISAR->click();
        // The grid shows bill 602 padded with zeros to nine digits.
        const int r = linhaDoTitulo(baixa->GRIDDADOS, u"000000602"_s);
        QVERIFY(r > 0);
        baixa->GRIDDADOS_Click(r);
        QCOMPARE(baixa->LBLPROCESSO, u"SELDETALHE"_s);
        QCOMPARE(baixa->MSKDT_PAGO->text(), u"25/01/2024"_s);
        // A bill's operation is chosen on the detail, as the payment is.
        QVERIFY(baixa->CMBOPERACAO_FINANCEIRA->count() > 0);
        baixa->CMBOPERACAO_FINANCEIRA->setCurrentIndex(0);
        Q_EMIT baixa->CMBOPERACAO_FINANCEIRA->activated(0);
        baixa->BTMARCAR->click();
        // A message raised so far fails the test here, and its text becomes the failure's
        // description.
        QVERIFY2(Servicos::atual().mensagens.textos().isEmpty(),
                 qPrintable(Servicos::atual().mensagens.textos().join(u'|')));
        // Bill 603 belongs to the same posting but stays unmarked, so one bill is counted.
        QCOMPARE(baixa->mQTDE_DESPESA, 1);
        baixa->BtConcluir->click();
        QCOMPARE(baixa->LBLPROCESSO, u"INICIAR"_s);
        // Amount and date are read back as one string, straight from the table, before any report
        // is opened.
        QCOMPARE(um(u"SELECT CONCAT(B.vPAGO, '/', B.DT_PAGO) FROM fin_despesa_duplicata_baixa B "
                    "WHERE B.NR_DUPLICATA = 602"_s),
                 u"250.00/2024-01-25"_s);
        // The settlement screen is destroyed before the report opens, so the two never exist
        // together.
        baixa.reset();

        db::Sessao sr;
        sr.CUS = 1;
        sr.empresa = u"EMPRESA DEMO"_s;
        sr.data = QDate(2024, 1, 22);
        relatorios::gerais::abrirFinanceiroFrmRelatorioGerais(sr, nullptr);
        // The cast gives null if the last window opened is not the report, which the next check
        // catches.
        auto *relatorio = qobject_cast<relatorios::gerais::FINANCEIRO_FRMRELATORIO_GERAIS *>(
            Servicos::atual().navegador.ultima());
        QVERIFY(relatorio);
        // The list runs from no control; a report of the screen lays out its grid kind.
        escolher(relatorio->CMBSEL, u"RELATORIO FISCAL DE ENTRADA"_s);
        escolher(relatorio->CMBOPCAO, u"DOCUMENTOS FISCAIS DE ENTRADA"_s);
        relatorio->CARREGAR_GRIDCOMPRA();
        ui::Grade *g = relatorio->GRIDDADOS;
        // The purchase has two bills linked, 602 and 603, yet takes a single row.
        QCOMPARE(g->linhasDados(), 1);
        QCOMPARE(g->texto(1, 1), u"000009601"_s);
        QStringList pagamento;
        // Columns 9 and 10 stay empty; 11 to 14 carry the operation, the note, the payment date
        // and the amount. The 250.00 and 2024-01-25 stored show as 250,00 and 25/01/2024, and the
        // purchase's total of 1000.00 is not what appears as paid.
        for (int c = 9; c <= 14; ++c)
            pagamento << g->texto(1, c);
        QCOMPARE(pagamento, (QStringList{QString(), QString(), u"BOLETO BANCARIO"_s, u"NF 600"_s, u"25/01/2024"_s,
                                         u"250,00"_s}));
        relatorio->close();
    }
};

ARV_TEST_MAIN(tst_ComprasPagas)
#include "tst_compras_pagas.moc"
