// The exchange screen's bordero list as its titles enter it: the fiscal note's
// number of every model, the invoice's due date, the totals beside the list, the
// work header's statistics, the limit of the list, the revenue's and the
// payable's lists, the tags a failing writer or list is logged under, the
// printer the operation document goes to, and the search button as the filters
// open.
#include "core/db/conexao.h"
#include "core/print/escolha_impressora.h"
#include "core/print/escritor_gravador.h"
#include "core/print/impressoras.h"
#include "core/text/dinheiro.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/exchange/financeiro_frmcambio.h"
#include "parties/painel_parte.h"

#include "fixture_cambio_tela.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "impressora_estacao.h"
#include "teste_main.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>

#include <functional>
#include <memory>

using namespace arv;
using namespace arv::lancamentos;
using namespace arv::teste::cambio;
using namespace Qt::Literals::StringLiterals;

namespace {

// The one services object behind every screen of the run. It collects the messages shown and
// records whether the program was told to end, so a test clears it just before the step whose
// messages it wants to judge.
teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

using Preparo = std::function<void(FINANCEIRO_FRMCAMBIO &)>;

// The printer list the tests install in place of the workstation's. PDF comes first and is
// expected as the current printer until a reprint switches to the other.
class DuasImpressoras final : public impressao::ListaImpressoras {
public:
    QStringList nomes() const override { return {u"PDF"_s, u"LASER-CAMBIO"_s}; }
};

// Takes the place of the real print output: it runs the document against a recording writer and
// counts it. The count rises after the document has run through, so a document that throws is not
// counted.
class SaidaContada final : public impressao::Saida {
public:
    void imprimir(const impressao::Documento &documento, const QString &) override
    {
        impressao::EscritorGravador e;
        documento(e);
        ++impressos;
    }
    int impressos = 0;
};

} // namespace

// Here the function acts on the open screen, and each row of falhasComSuasEtiquetas() brings its
// own action this way.
Q_DECLARE_METATYPE(Preparo)

class tst_CambioTelaBordero : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

    FINANCEIRO_FRMCAMBIO *abrir() { return abrirCambio(sessao_); }
    FINANCEIRO_FRMCAMBIO *novoDesconto() { return novoDescontoCambio(sessao_); }

    // A new discount of one title, concluded and its revenue posted: ready to close.
    FINANCEIRO_FRMCAMBIO *prontoParaEncerrar()
    {
        // The steps follow the screen's own sequence: rates confirmed, titles searched, one picked
        // and added, the bordero concluded. The call to lancamentoConcluido() plays the part of
        // the posting screen reporting the revenue it stored. The services are cleared last, so a
        // caller sees only the messages of its own closing.
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTADICIONAR->click();
        t->BtConcluir->click();
        t->lancamentoConcluido(u"79"_s);
        servicos().limpar();
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once for the whole class, so the rows loaded here are shared by all the tests. That
        // is why each test deletes what it adds, and why the clean-ups after a closing spare
        // operations 4301 and 4302.
        sessao_ = sessao();
        sessao_.usuario = u"DEMO"_s;
        carregarCambio();
    }
    void init() { servicos().limpar(); }
    void cleanup()
    {
        // Also runs after a failed check, which leaves a test function early and may leave its
        // dialogs open. Closing comes before clearing, so that nothing a closing dialog reports
        // reaches the next test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w))
                w->close();
        servicos().limpar();
    }

    // A title keeps its fiscal note's number from the list to the bordero, whatever
    // the note's model: the list shows it in nine digits, the work row stores it, and
    // the bordero list shows it as the note's and as the title's number. The bordero's
    // due date is the invoice's, the deposit date staying in the work row; beside the
    // list its count and totals; the last title taken out leaves an empty bordero.
    void notaDoTituloNoBordero_data()
    {
        // An empty face leaves the amount the screen proposes. The column titulo is the title
        // number expected in the bordero list, which may carry a suffix the note's number does not
        // have.
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("NF-e") << u"1"_s << u"5102"_s << QString() << u"000005102"_s;
        // A face of 1.100,00 against an invoice of 1.200,00 trades only part of the title, and the
        // title number then ends in -P. The note's own number stays without it.
        QTest::newRow("NFS-e, face menor") << u"2"_s << u"880"_s << u"1.100,00"_s << u"000000880-P"_s;
        // Nine digits already, so padding must leave the number as it is.
        QTest::newRow("nota comum") << u"3"_s << u"123456789"_s << QString() << u"123456789"_s;
    }
    void notaDoTituloNoBordero()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, nota);
        QFETCH(QString, face);
        QFETCH(QString, titulo);
        // Run before the test as well as at its end: a failed check returns before the last line,
        // and the next row would then meet invoice 51 already stored.
        const QString limpeza = u"DELETE FROM fin_receita WHERE NR_RECEITA = 5; DELETE FROM fin_receita_fatura "
                                "WHERE NR_FATURA = 51; DELETE FROM fin_receita_nffatura; DELETE FROM zxtemp_cambio_bordero;"
                                "DELETE FROM zxtemp_cambio;"_s;
        rodar(limpeza);
        {
            // The block ends the life of this connection before the screen is opened.
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(u"INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, SIT_REG) VALUES (5, 1, 100, 100, 1, 'E')"_s);
            c.executar(u"INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) "
                       "VALUES (51, 5, '001/001', '2020-12-01', 1, 1200.00, 790, 'E')"_s);
            c.executar(u"INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) "
                       "VALUES (5, ?, '2020-08-20', ?, 'E')"_s,
                       {nota, modelo});
        }
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->TXTpIOF->setText(u"0,38"_s);
        t->TXTpISS->setText(u"2"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        // The list also holds titles loaded for the whole class, so the row is looked up by its
        // instalment number. Grid rows count from 1, which leaves 0 to mean not found.
        int linha = 0;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            if (t->GRIDDADOS->texto(l, ui::ColunaParcela::TIPO_RAZAO) == u"000000051"_s)
                linha = l;
        QVERIFY(linha > 0);
        const QString nove = nota.rightJustified(9, u'0');
        QCOMPARE(t->GRIDDADOS->texto(linha, ui::ColunaParcela::NOTA_FISCAL), nove);
        QCOMPARE(t->GRIDDADOS->texto(linha, ui::ColunaParcela::DATA_NFISCAL), u"20/08/2020"_s);

        teste::clicarLinha(t->GRIDDADOS, linha);
        // Clicking a row carries its note to the detail panel, which is what the title is staged
        // from.
        QCOMPARE(t->LBLNR_NFFATURA->text(), nove);
        // Deposited two days after the due date: the work row keeps the deposit date.
        t->MSKDTDEPOSITO->setText(u"03/12/2020"_s);
        // The days come first because pricing works on them, and a reduced face has to be in its
        // box before the amounts are worked out.
        t->CALCULAR_DIAS();
        if (!face.isEmpty())
            t->TXTvFaceFatura->setText(face);
        t->MOSTRAR_VALOR_TITULO();
        servicos().limpar();
        t->BTADICIONAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        // For the first row this reads 51|5102|2020-08-20|2020-12-03. The work row keeps the note
        // without leading zeros and, under DT_VCTO, the deposit date of 3 December and not the due
        // date of the 1st.
        QCOMPARE(lista(u"SELECT NR_FATURA, NR_NFFat, DT_NFFat, DT_VCTO FROM zxtemp_cambio_bordero WHERE nTroca = ?"_s,
                       {t->LBLnTroca.toLongLong()}),
                 u"51|"_s + nota + u"|2020-08-20|2020-12-03"_s);
        // The title's discount is its interest, ad valorem, fees and taxes: its face less its net value.
        QCOMPARE(lista(u"SELECT vIOF > 0 AND vISS > 0, vFACE - vLIQUIDO - vTotDescOper FROM zxtemp_cambio_bordero"_s),
                 u"1|0.00"_s);
        // Columns 2, 20, 21 and 31 hold the due date, the note's number, the note's date and the
        // title number. The due date shown is 01/12/2020 although the work row stores 2020-12-03,
        // so the list cannot be taking it from there.
        const ui::Grade &g = *t->GRIDFATURA;
        QCOMPARE(g.linhasDados(), 1);
        QCOMPARE((QStringList{g.texto(1, 2), g.texto(1, 20), g.texto(1, 21), g.texto(1, 31)}),
                 (QStringList{u"01/12/2020"_s, nove, u"20/08/2020"_s, titulo}));
        // Beside the list: its count, the purchase total as the operation shows it, the invoices' total.
        QVERIFY(t->LBLITENSELECIONADOS_SEL->isVisibleTo(t));
        // The invoice total is 1.200,00 on every row of the table, also where the face was cut to
        // 1.100,00: it adds up invoices and not the amounts traded.
        QCOMPARE((QStringList{t->LBLITENSELECIONADOS_SEL->text(), t->LBLvTOTsel_COMPRA->text(),
                              t->LBLvTOTsel_FATURA->text()}),
                 (QStringList{u"Foram selecionados >> 1 Items"_s, t->LBLvCompra->text(), u"1.200,00"_s}));
        // The purchase total was compared with this label, and two empty labels would have
        // matched.
        QVERIFY(!t->LBLvCompra->text().isEmpty());
        t->TABGERAL->setCurrentIndex(2);
        teste::retratar(*t, u"cambio_bordero_nota"_s);

        // The only title taken out: told, and the operation's totals follow the empty bordero.
        teste::clicarLinha(t->GRIDFATURA, 1);
        // Picking a bordero row refills the detail from the grid's own cells. Column 4 serves
        // twice, as the exchange value and as the face value in its box.
        QCOMPARE((QStringList{t->LBLvCAMBIO->text(), t->LBLTIPO_OPFI->text(), t->LBLFORMA_OPFI->text(),
                              t->LBLOPERACAO_FINANCEIRA->text(), t->LBLNRPARCELA->text(), t->TXTvFaceFatura->text()}),
                 (QStringList{g.texto(1, 4), g.texto(1, 24), g.texto(1, 25), g.texto(1, 26), g.texto(1, 30),
                              g.texto(1, 4)}));
        servicos().limpar();
        // Taking out the only title reloads an empty bordero. The message is the one a search
        // without results gives, shown as information and not as an error.
        t->BTDESMARCAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Não Ocorreu Seleção de registros !"_s});
        QCOMPARE(servicos().mensagens.vistas().back().titulo, u"ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Informacao);
        QCOMPARE(g.linhasDados(), 0);
        // The labels return to explicit zeros and are not left blank or at the figures of the
        // title taken out.
        QCOMPARE((QStringList{t->LBLvFace->text(), t->LBLQtde_Titulo->text(), t->LBLITENSELECIONADOS_SEL->text(),
                              t->LBLvTOTsel_FATURA->text()}),
                 (QStringList{u"0,00"_s, u"0"_s, u"Foram selecionados >> 0 Items"_s, u"0,00"_s}));
        // An empty bordero must not be concluded, so its button goes away again.
        QVERIFY(!t->BtConcluir->isVisibleTo(t));
        rodar(limpeza);
    }

    // A posting with two fiscal notes: a search by one of them (its number, date or
    // model) shows that note on the title's row, orders by it, and the title enters
    // the bordero with it; with no note filter the lowest note stands.
    void notaDaPesquisaNoBordero_data()
    {
        // The column campo names the filter box to fill, nota and data are the note expected on
        // title 51, and primeira is the first instalment of the list, which shows both the
        // selection and the sort order.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("ordem");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("primeira");
        // Without a note filter the list starts at title 11, loaded for the whole class, and title
        // 51 carries 12345, the lower of its two notes.
        QTest::newRow("sem filtro de nota") << u""_s << u"Nr Fatura"_s << u"12345"_s << u"2020-08-20"_s
                                            << u"000000011"_s;
        QTest::newRow("pelo numero") << u"numero"_s << u"Nr Fatura"_s << u"99999"_s << u"2020-08-21"_s
                                     << u"000000051"_s;
        QTest::newRow("pela data") << u"data"_s << u"Nr Fatura"_s << u"99999"_s << u"2020-08-21"_s << u"000000051"_s;
        // Both postings have a note of model 2, so both titles are listed, and by invoice number
        // 51 comes before 61.
        QTest::newRow("pelo modelo") << u"modelo"_s << u"Nr Fatura"_s << u"99999"_s << u"2020-08-21"_s
                                     << u"000000051"_s;
        // Posting 6's note 50000 comes before the 99999 found on posting 5.
        QTest::newRow("pelo modelo, na ordem das notas") << u"modelo"_s << u"Nr da NF Fatura"_s << u"99999"_s
                                                         << u"2020-08-21"_s << u"000000061"_s;
    }
    void notaDaPesquisaNoBordero()
    {
        QFETCH(QString, campo);
        QFETCH(QString, ordem);
        QFETCH(QString, nota);
        QFETCH(QString, data);
        QFETCH(QString, primeira);
        const QString limpeza = u"DELETE FROM fin_receita WHERE NR_RECEITA IN (5, 6); DELETE FROM fin_receita_fatura "
                                "WHERE NR_FATURA IN (51, 61); DELETE FROM fin_receita_nffatura; "
                                "DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s;
        rodar(limpeza);
        // The guard covers every way out of the function, failed checks included. It holds limpeza
        // by reference, which works because the string is declared first and so outlives it.
        const auto limpar = qScopeGuard([&limpeza] { rodar(limpeza); });
        // Posting 5 has note 12345 of model 1 dated the 20th and note 99999 of model 2 dated the
        // 21st. Number, date and model therefore each single out 99999, the one that would not be
        // shown without a filter.
        rodar(u"INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, SIT_REG) VALUES "
              "(5, 1, 100, 100, 1, 'E'), (6, 1, 100, 100, 1, 'E');"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) "
              "VALUES (51, 5, '001/001', '2020-12-01', 1, 1200.00, 790, 'E'),"
              "(61, 6, '001/001', '2020-12-02', 1, 700.00, 790, 'E');"
              "INSERT INTO fin_receita_nffatura (NR_RECEITA, NR_NFFat, DT_NFFat, mDFat, SIT_REG) VALUES "
              "(5, 12345, '2020-08-20', '1', 'E'), (5, 99999, '2020-08-21', '2', 'E'),"
              "(6, 50000, '2020-08-22', '2', 'E');"_s);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        teste::escolher(t->CMBORDENAR, ordem);
        if (campo == u"numero")
            t->TXTNR_NFFAT->setText(u"99999"_s);
        else if (campo == u"data")
            t->MSKDT_NFFAT->setText(u"21/08/2020"_s);
        else if (campo == u"modelo") {
            // The box is searched by the code behind each entry, 2, because the caption belonging
            // to it is not fixed in this test. The check after the loop keeps an absent model from
            // turning into a search without a filter.
            QComboBox *modelos = t->CMBMODELO_NFFATURA;
            QString modelo;
            for (int i = 0; i < modelos->count(); ++i)
                if (modelos->itemData(i).toLongLong() == 2)
                    modelo = modelos->itemText(i);
            QVERIFY(!modelo.isEmpty());
            teste::escolher(modelos, modelo);
        }
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        // For the row sorted by note this tells the two notes of posting 5 apart: sorted by the
        // note found, 99999, it follows posting 6's 50000 and title 61 is first; sorted by its
        // lowest note, 12345, title 51 would be.
        QCOMPARE(t->GRIDDADOS->texto(1, ui::ColunaParcela::TIPO_RAZAO), primeira);
        int linha = 0;
        for (int l = 1; l <= t->GRIDDADOS->linhasDados(); ++l)
            if (t->GRIDDADOS->texto(l, ui::ColunaParcela::TIPO_RAZAO) == u"000000051"_s)
                linha = l;
        QVERIFY(linha > 0);
        const QString nove = nota.rightJustified(9, u'0');
        // Number and date are checked together because they must come from the same note: 99999
        // beside 20/08/2020 would be a mixture of two.
        const QString dataTela = QDate::fromString(data, u"yyyy-MM-dd"_s).toString(u"dd/MM/yyyy"_s);
        QCOMPARE(t->GRIDDADOS->texto(linha, ui::ColunaParcela::NOTA_FISCAL), nove);
        QCOMPARE(t->GRIDDADOS->texto(linha, ui::ColunaParcela::DATA_NFISCAL), dataTela);

        teste::clicarLinha(t->GRIDDADOS, linha);
        QCOMPARE(t->LBLNR_NFFATURA->text(), nove);
        servicos().limpar();
        t->BTADICIONAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        QCOMPARE(lista(u"SELECT NR_FATURA, NR_NFFat, DT_NFFat FROM zxtemp_cambio_bordero WHERE nTroca = ?"_s,
                       {t->LBLnTroca.toLongLong()}),
                 u"51|"_s + nota + u'|' + data);
        QCOMPARE((QStringList{t->GRIDFATURA->texto(1, 20), t->GRIDFATURA->texto(1, 21)}),
                 (QStringList{nove, dataTela}));

        // Closed, the stored bordero keeps the note staged, and so does the stored
        // operation's bordero list the reprint shows.
        DuasImpressoras impressoras;
        SaidaContada saida;
        impressao::ListaImpressoras::instalar(&impressoras);
        impressao::Saida::instalar(&saida);
        // The closing stores an operation, its bordero and a payable, which this removes.
        // Operations 4301 and 4302 stay because other tests reprint them.
        const auto volta = qScopeGuard([] {
            impressao::ListaImpressoras::instalar(nullptr);
            impressao::Saida::instalar(nullptr);
            rodar(u"DELETE FROM fin_cambio WHERE nCAMBIO NOT IN (4301, 4302); DELETE FROM fin_cambio_bordero;"
                  "DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_DUPLICATA; DELETE FROM FIN_DESPESA_ARQLDESP;"
                  "DELETE FROM fin_receita_arqlancamento;"_s);
        });
        // The order matters: the bordero is concluded, the revenue is reported as posted, and only
        // then is the operation closed.
        t->BtConcluir->click();
        t->lancamentoConcluido(u"79"_s);
        servicos().limpar();
        t->BTENCERRAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Cambio Efetuado Com Sucesso!!!"_s});
        QCOMPARE(saida.impressos, 1);
        // The screen does not hand back the number of the operation it stored, so the highest one
        // in the stored borderos is taken.
        const QString nCambio = lista(u"SELECT MAX(nCAMBIO) FROM fin_cambio_bordero"_s);
        QCOMPARE(lista(u"SELECT NR_FATURA, NR_NFFat, DT_NFFat FROM fin_cambio_bordero WHERE nCAMBIO = ?"_s,
                       {nCambio.toLongLong()}),
                 u"51|"_s + nota + u'|' + data);
        // The way a user reprints: the menu entry, the kind of reprint, the operation's number and
        // Enter. It loads the stored operation into the same screen.
        t->MNU_REIMPRIMIR->trigger();
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        t->TXTNUMERO->setText(nCambio);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QCOMPARE(t->LBLPROCESSO, u"SEL"_s);
        QCOMPARE(t->LBLnCambio, nCambio);
        // The stored bordero is listed in the same grid as the work one, so the note is read from
        // the same columns 20 and 21.
        QCOMPARE(t->GRIDFATURA->linhasDados(), 1);
        QCOMPARE((QStringList{t->GRIDFATURA->texto(1, 20), t->GRIDFATURA->texto(1, 21)}),
                 (QStringList{nove, dataTela}));
    }

    // Leaving a title's detail brings the list back on its own tab and hides the
    // bordero's tab until the bordero changes again; the party type takes typed keys
    // as its list does.
    void deixarODetalheETipoDeParte()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        QVERIFY(t->GRIDDADOS->linhasDados() > 0);
        teste::clicarLinha(t->GRIDDADOS, 1);
        // The detail takes the list's place; the two frames are not shown together.
        QVERIFY(t->FRARESULTADO_SEL->isVisibleTo(t) && !t->FRARESULTADO->isVisibleTo(t));
        teste::retratar(*t, u"cambio_detalhe_do_titulo"_s);
        // Made visible by hand first, so that the later check proves that leaving the detail hides
        // this tab and does not merely find it hidden already.
        t->TABGERAL->setTabVisible(2, true);
        t->BTCANCELASEL->click();
        QVERIFY(t->FRARESULTADO->isVisibleTo(t));
        QVERIFY(!t->FRARESULTADO_SEL->isVisibleTo(t));
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QVERIFY(!t->TABGERAL->isTabVisible(2));
        QCOMPARE(t->TABGERAL->currentIndex(), 1);

        QComboBox *tipo = t->PAINEL->CMBTIPORAZAO;
        QCOMPARE(tipo->currentText(), u"CLIENTE"_s);
        // Another type of the list, typed as its name.
        QString outro;
        // Looks for an entry that does not begin with C. The box stands at CLIENTE, and typing a
        // name with another first letter shows that the keys really move the choice.
        for (int i = 0; i < tipo->count() && outro.isEmpty(); ++i)
            if (!tipo->itemText(i).startsWith(u'C'))
                outro = tipo->itemText(i);
        QVERIFY(!outro.isEmpty());
        tipo->setFocus();
        QTest::keyClicks(tipo, outro);
        QCOMPARE(tipo->currentText(), outro);
    }

    // The title's service fee takes one comma, and Enter moves on to its other costs.
    void taxaDeServicoDoTitulo()
    {
        // The error log is shared, so it is emptied here for the last check to speak of this test
        // alone.
        teste::limparRegistroErros();
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        // Keyboard focus can be checked only in an active window, and activation is completed by
        // the event loop, which is why the test waits for it.
        QApplication::setActiveWindow(t);
        QVERIFY(QTest::qWaitForWindowActive(t));
        t->TXTvDespServFatura->clear();
        t->TXTvDespServFatura->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->TXTvDespServFatura));
        // Typing 1,5,0 gives 1,50: the second comma is dropped and the digit after it still goes
        // in.
        QTest::keyClicks(t->TXTvDespServFatura, u"1,5,0"_s);
        QCOMPARE(t->TXTvDespServFatura->text(), u"1,50"_s);
        QTest::keyClick(t->TXTvDespServFatura, Qt::Key_Return);
        // The focus is polled for, since it may move only when the event loop runs again.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(t->TXTvOutrasDespesaFatura));
        QVERIFY(teste::registroErros().vazio());
    }

    // The first title writes the work header with the statistics as their captions
    // show them, the rate kind's code only of a stored operation (none here), and the
    // kind of title traded but not the operation type, which the header does not keep.
    void cabecalhoDaTroca()
    {
        // The check below reads the work header without a condition, so the table has to hold
        // nothing but this test's row.
        rodar(u"DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        // The statistics are written straight into their labels, each with its own value, so a
        // figure stored in the wrong column would show. It is done after the title is picked and
        // before it is added, the moment the header is written.
        t->LBLPrz_MEDIO->setText(u"12,50"_s);
        t->LBLFLOAT_MEDIO->setText(u"1,00"_s);
        t->LBLFLOAT_FACE->setText(u"2,00"_s);
        t->LBLFLOAT_COMP->setText(u"3,00"_s);
        t->LBLJUROS_MEDIO->setText(u"5,29"_s);
        t->LBLMAIORVENC->setText(u"02/11/2020"_s);
        t->LBLMENORVENC->setText(u"01/10/2020"_s);
        t->BTADICIONAR->click();
        // The prazo and the three floats are kept as the caption's text, comma included. The
        // average interest becomes the number 5.2900, and the dates are turned from 02/11/2020
        // into 2020-11-02. The two flags of 1 are the codes that must stay null.
        QCOMPARE(lista(u"SELECT nTroca, IDtTxJuros IS NULL, Prz_MEDIO, FLOAT_MEDIO, FLOAT_FACE, FLOAT_COMP, Juros_Medio, "
                       "MAIOR_VCTO, MENOR_VCTO, vFACE, IDtCambio IS NULL, IDtTroca FROM zxtemp_cambio"_s),
                 t->LBLnTroca + u"|1|12,50|1,00|2,00|3,00|5.2900|2020-11-02|2020-10-01|1000.00|1|"_s + t->LBLIDtTROCA);
        rodar(u"DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s);
    }

    // The operation's rate shows the period rate's own number to fifteen significant
    // digits, also one that never ends; the interest is priced as before and the work
    // header keeps the rate at its column's eight decimals.
    void taxaDaOperacaoNoCabecalho_data()
    {
        // The column rotulo is the rate as the label shows it, juros the interest on a face of
        // 1.000,00, and guardada the rate as the header stores it.
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("rotulo");
        QTest::addColumn<QString>("juros");
        QTest::addColumn<QString>("guardada");
        // 17 days to the deposit date.
        QTest::newRow("termina") << u"3"_s << u"Taxa Mensal"_s << u"1,7"_s << u"17,00"_s << u"1.70000000"_s;
        // 2,5 a month over 17 days is 2,5 x 17 / 30 = 1,41666..., shown with fifteen significant
        // digits. On 1.000,00 that is 14,17, and the header rounds the rate to 1.41666667.
        QTest::newRow("sem fim") << u"2,5"_s << u"Taxa Mensal"_s << u"1,41666666666667"_s << u"14,17"_s
                                 << u"1.41666667"_s;
        // Two digits before the comma leave thirteen after it: the limit counts significant
        // digits, not decimals.
        QTest::newRow("acima de 10") << u"20"_s << u"Taxa Mensal"_s << u"11,3333333333333"_s << u"113,33"_s
                                     << u"11.33333333"_s;
        // The zero before the comma is not significant, so here fifteen digits follow it.
        QTest::newRow("abaixo de 1") << u"0,5"_s << u"Taxa Mensal"_s << u"0,283333333333333"_s << u"2,83"_s
                                     << u"0.28333333"_s;
        // A daily rate is multiplied by the days without the division by 30: 0,7 x 17 = 11,9, or
        // 119,00 on 1.000,00.
        QTest::newRow("diaria") << u"0,7"_s << u"Taxa Diaria"_s << u"11,9"_s << u"119,00"_s << u"11.90000000"_s;
    }
    void taxaDaOperacaoNoCabecalho()
    {
        QFETCH(QString, taxa);
        QFETCH(QString, tipo);
        QFETCH(QString, rotulo);
        QFETCH(QString, juros);
        QFETCH(QString, guardada);
        rodar(u"DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(taxa);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        // The choice is confirmed on the next line because findText() answers -1 for an unknown
        // caption, which would leave the box without a selection.
        t->CMBTIPO_JUROS->setCurrentIndex(t->CMBTIPO_JUROS->findText(tipo));
        QCOMPARE(t->CMBTIPO_JUROS->currentText(), tipo);
        teste::clicarLinha(t->GRIDDADOS, 1);
        // This deposit date gives the 17 days the expected values rest on. The days must be worked
        // out before the title is priced.
        t->MSKDTDEPOSITO->setText(u"18/09/2020"_s);
        t->CALCULAR_DIAS();
        t->MOSTRAR_VALOR_TITULO();
        QCOMPARE(t->LBLTxJr_Oper->text(), rotulo);
        QCOMPARE(t->LBLvJurosFatura->text(), juros);
        t->BTADICIONAR->click();
        QCOMPARE(lista(u"SELECT TxJr_Oper FROM zxtemp_cambio"_s), guardada);
        rodar(u"DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s);
    }

    // Rates changed after a title was priced change nothing on screen and take effect
    // at the next pricing: the title is staged with the rates its amounts were worked
    // at, never the new rates beside the old amounts.
    void taxasDoPrecoNoBordero()
    {
        rodar(u"DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s);
        // Both work tables are emptied at the start and again on leaving, whichever check ends the
        // test.
        const auto limpar = qScopeGuard([] { rodar(u"DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s); });
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->TXTpIOF->setText(u"0,38"_s);
        t->TXTpISS->setText(u"2"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        // Prices one title of the list in the order the screen needs: pick it, set the deposit
        // date, work out the days, then the amounts. It takes whatever rates stand in the boxes at
        // that moment.
        const auto precificar = [t](int linha) {
            teste::clicarLinha(t->GRIDDADOS, linha);
            t->MSKDTDEPOSITO->setText(u"18/09/2020"_s);
            t->CALCULAR_DIAS();
            t->MOSTRAR_VALOR_TITULO();
        };
        // The shown results of one pricing: the period rate, then interest, purchase value, ad
        // valorem, IOF and ISS. Comparing them as one list shows whether a change of rates has
        // touched any of them.
        const auto valores = [t] {
            return QStringList{t->LBLjrOper->text(), t->LBLvJurosFatura->text(), t->TXTvCompraFatura->text(),
                               t->TXTvAdValorFATURA->text(), t->LBLvIOFFatura->text(), t->LBLvISSFATURA->text()};
        };
        precificar(1);
        QCOMPARE(t->TXTvFaceFatura->text(), u"1.000,00"_s);
        // Worked on 1.000,00 over 17 days: 3 x 17 / 30 = 1,7 gives 17,00 of interest and 983,00 of
        // purchase value; 1% gives 10,00, 0,38% gives 3,80 and 2% gives 20,00.
        const QStringList aTres{u"1,70000000"_s, u"17,00"_s, u"983,00"_s, u"10,00"_s, u"3,80"_s, u"20,00"_s};
        QCOMPARE(valores(), aTres);
        const std::pair<QLineEdit *, QString> novas[] = {
            {t->TXTTxJr, u"5"_s}, {t->TXTTxServ, u"2"_s}, {t->TXTpIOF, u"1"_s}, {t->TXTpISS, u"3"_s}};
        for (const auto &[caixa, taxa] : novas) {
            caixa->setText(taxa);
            // Setting the text from code does not leave the box, so the focus-out event is sent by
            // hand to run what a user tabbing away would run.
            QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(caixa, &saida);
        }
        QCOMPARE(valores(), aTres);
        servicos().limpar();
        t->BTADICIONAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        const QString sql = u"SELECT TxJr, JrOper, vJUROS, vCOMPRA, TxServ, vADValor, pIOF, vIOF, pISS, vISS "
                            "FROM zxtemp_cambio_bordero WHERE nTroca = ? ORDER BY nBordero"_s;
        // The boxes now read 5, 2, 1 and 3, yet the row stores 3, 1, 0.38 and 2, the rates its
        // amounts were worked at.
        QCOMPARE(lista(sql, {t->LBLnTroca.toLongLong()}),
                 u"3.00000000|1.70000000|17.00|983.00|1.0000|10.00|0.3800|3.80|2.00000000|20.00"_s);
        // The next title is priced at the new rates and staged with them.
        precificar(2);
        // Cleared so that the next check covers the second title alone. Its amounts are not fixed
        // in the test: the statement works them out again from the stored face and rates and
        // compares them with the stored amounts.
        servicos().limpar();
        t->BTADICIONAR->click();
        QVERIFY2(servicos().mensagens.textos().isEmpty(), qPrintable(servicos().mensagens.textos().join(u" / ")));
        QCOMPARE(lista(u"SELECT ROUND(vFACE * TxJr * 17 / 30 / 100, 2) = vJUROS, ROUND(vFACE * TxServ / 100, 2) = vADValor, "
                       "ROUND(vFACE * pIOF / 100, 2) = vIOF, ROUND(vFACE * pISS / 100, 2) = vISS, TxJr, TxServ, pIOF, pISS "
                       "FROM zxtemp_cambio_bordero WHERE nTroca = ? ORDER BY nBordero DESC LIMIT 1"_s,
                       {t->LBLnTroca.toLongLong()}),
                 u"1|1|1|1|5.00000000|2.0000|1.0000|3.00000000"_s);
    }

    // A failure of the bordero's writers and lists is logged under their own tags.
    // The screen's identity is read again on every new context; a failure there is
    // logged under the tag the identification shares with the redraw.
    void falhaDaIdentificacao()
    {
        // Opened while the table is still there. The log and the services are cleared afterwards,
        // so that what is found later comes from the new context alone.
        FINANCEIRO_FRMCAMBIO *t = abrir();
        teste::limparRegistroErros();
        servicos().limpar();
        auto &b = teste::BancoTeste::atual();
        // Taking the table away by renaming makes the next read of it fail without losing its
        // contents.
        b.executarScript(u"arventis_doc"_s, u"RENAME TABLE arventis_doc_ast_procedimento TO tst_fora_procedimento"_s);
        // The rename has to be undone on every way out, or each later screen would fail at the
        // same place.
        const auto voltar = qScopeGuard([&b] {
            b.executarScript(u"arventis_doc"_s,
                             u"RENAME TABLE tst_fora_procedimento TO arventis_doc_ast_procedimento"_s);
            servicos().limpar();
        });
        // Starting a discount opens a new context, and with it the identity is read again.
        t->BTDESCONTO->click();
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        // Exactly one row: the failure must not be logged a second time by a caller on its way up.
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"F-0430-00002"_s, u"IDENTIFICAR_FORMULARIO"_s}));
    }

    void falhasComSuasEtiquetas_data()
    {
        // The table is away while the action runs; etiqueta and nome are the code and the name the
        // single log row must carry.
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<Preparo>("acao");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // Adding the first title of an operation writes both the work header and the title, so
        // this one action serves for a failure of either table.
        const Preparo primeiro = [](FINANCEIRO_FRMCAMBIO &t) {
            teste::clicarLinha(t.GRIDDADOS, 1);
            t.BTADICIONAR->click();
        };
        QTest::newRow("cabeçalho do primeiro titulo")
            << u"zxtemp_cambio"_s << primeiro << u"F-0430-00004"_s << u"GRAVAR_FIN_CAMBIO"_s;
        // Same action and same code as the row before, but the name tells that the title and not
        // the header failed. The header must then not stay behind, which the count at the end of
        // the test checks.
        QTest::newRow("primeiro titulo")
            << u"zxtemp_cambio_bordero"_s << primeiro << u"F-0430-00004"_s << u"GRAVAR_FIN_CAMBIO_BORDERO"_s;
        // The trade number is set directly because this list is loaded for a trade and no title
        // has been added to give one.
        QTest::newRow("lista do bordero") << u"zxtemp_cambio_bordero"_s << Preparo([](FINANCEIRO_FRMCAMBIO &t) {
            t.LBLnTroca = u"77"_s;
            t.CARREGAR_GRIDBORDERO();
        }) << u"F-0248-00833"_s << u"CARREGAR_GRIDFATURA"_s;
        QTest::newRow("titulos da despesa") << u"zxtemp_cambio_bordero"_s << Preparo([](FINANCEIRO_FRMCAMBIO &t) {
            t.LBLnTroca = u"77"_s;
            t.CARREGAR_GRIDDEBITO();
        }) << u"F-0430-00036"_s << u"CARREGAR_GRIDDEBITO"_s;
        // The revenue and payable lists are loaded by the number in their label, so one is put
        // there before the load is called.
        QTest::newRow("faturas da receita") << u"fin_receita_fatura"_s << Preparo([](FINANCEIRO_FRMCAMBIO &t) {
            t.LBLNR_RECEITA->setText(u"1"_s);
            t.CARREGAR_GRIDCREDITO();
        }) << u"F-0430-00036"_s << u"CARREGAR_GRIDCREDITO"_s;
        QTest::newRow("duplicatas da despesa") << u"FIN_DESPESA_DUPLICATA"_s << Preparo([](FINANCEIRO_FRMCAMBIO &t) {
            t.LBLNR_DESPESA->setText(u"1"_s);
            t.CARREGAR_GRIDDUPLICATA();
        }) << u"F-0247-00835"_s << u"CARREGAR_GRIDDUPLICATA"_s;
    }
    void falhasComSuasEtiquetas()
    {
        QFETCH(QString, tabela);
        QFETCH(Preparo, acao);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        // Cleared after the preparation, so that the log and the messages hold only what the
        // action causes.
        teste::limparRegistroErros();
        servicos().limpar();
        rodar(u"RENAME TABLE "_s + tabela + u" TO tst_tabela_fora"_s);
        acao(*t);
        // Put back before the first check, because a failed check returns from the function and
        // the table would stay away for the tests that follow.
        rodar(u"RENAME TABLE tst_tabela_fora TO "_s + tabela);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        // Nothing of the unit stays: no work header without its title.
        QCOMPARE(contar(u"zxtemp_cambio"_s), 0);
        servicos().limpar();
    }

    // The revenue's invoices all show, past 2000 too. The payable's bills name the
    // party of a financial institution, a card administrator or a factoring
    // company from its register, and no other; the quotation has three decimals.
    void gradesDaReceitaEDaDespesa_data()
    {
        // An empty razao means the party column must stay blank.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("razao");
        // The register of institutions and that of administrators both hold a party 41, under
        // different names, so only the party type can decide which name is shown.
        QTest::newRow("instituicao financeira") << 8 << u"BANCO DO FOMENTO S/A"_s;
        QTest::newRow("administradora") << 9 << u"ADMINISTRADORA TESTE"_s;
        QTest::newRow("factoryng") << 47 << u"FOMENTO D'OESTE LTDA"_s;
        // A supplier with the same code 41 gets no name, although two registers could supply one.
        QTest::newRow("fornecedor") << 4 << QString();
    }
    void gradesDaReceitaEDaDespesa()
    {
        QFETCH(int, tipo);
        QFETCH(QString, razao);
        const QString limpeza = u"DELETE FROM fin_receita WHERE NR_RECEITA = 9; DELETE FROM fin_receita_fatura "
                                "WHERE NR_RECEITA = 9; DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_DUPLICATA;"
                                "DELETE FROM sis_rs_instituicao_financeira WHERE CRS = 41; DELETE FROM "
                                "SIS_RS_ADMINISTRADORA WHERE CRS = 41; DELETE FROM fin_moeda WHERE cMO = 94;"_s;
        rodar(limpeza);
        // The digits make the numbers 0 to 2999, and the condition keeps those below 2001, which
        // gives 2001 invoices from 90001 on. That is one more than the 2000 at which the payable's
        // list stops.
        rodar(u"INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, SIT_REG) VALUES (9, 47, 41, 'E');"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, vFATURA, SPS, SIT_REG) "
              "SELECT 90001 + a.d + b.d * 10 + c.d * 100 + e.d * 1000, 9, '001/001', '2020-10-01', 1.00, 790, 'E' FROM "
              "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
              "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) a, "
              "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
              "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) b, "
              "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL "
              "SELECT 5 UNION ALL SELECT 6 UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9) c, "
              "(SELECT 0 d UNION ALL SELECT 1 UNION ALL SELECT 2) e WHERE a.d + b.d * 10 + c.d * 100 + e.d * 1000 < 2001;"
              "INSERT INTO sis_rs_instituicao_financeira (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (41, 'BANCO DO FOMENTO S/A', 'E');"
              "INSERT INTO SIS_RS_ADMINISTRADORA (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (41, 'ADMINISTRADORA TESTE', 'E');"
              "INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, SIGLA, INDICE, SIT_REG) VALUES (94, 'MOEDA FORTE', 'MF', 1234.5, 'E');"_s);
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(u"INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, CRS, DOCUMENTO, SIT_REG) VALUES (8, ?, 41, 'CAMBIO', 'E')"_s,
                       {tipo});
            c.executar(u"INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, "
                       "SIT_REG) VALUES (81, 8, '001/001', '2020-10-01', 94, 10.00, 'E')"_s);
        }
        FINANCEIRO_FRMCAMBIO *t = abrir();
        // Cleared after opening, so that the check for no messages covers the loading of the list
        // alone.
        servicos().limpar();
        t->LBLNR_RECEITA->setText(u"9"_s);
        t->CARREGAR_GRIDCREDITO();
        // All 2001 rows are shown and nothing is said: this list does not share the payable's
        // limit.
        QCOMPARE(t->GRIDCREDITO->linhasDados(), 2001);
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        t->LBLNR_DESPESA->setText(u"8"_s);
        // The payable's bills are loaded into GRIDDADOS, the same grid the title search fills.
        t->CARREGAR_GRIDDUPLICATA();
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        // Columns 2, 5 and 6 are the party's name, the currency and its quotation. An index of
        // 1234.5 is shown as 1234,500, with three decimals and no thousands separator.
        QCOMPARE((QStringList{t->GRIDDADOS->texto(1, 2), t->GRIDDADOS->texto(1, 5), t->GRIDDADOS->texto(1, 6)}),
                 (QStringList{razao, u"MOEDA FORTE"_s, u"1234,500"_s}));
        rodar(limpeza);
    }

    // The payable's bills are listed while their posting lives, whatever their own
    // row state; a deleted posting lists none.
    void duplicatasPeloEstadoDaDespesa_data()
    {
        // The two row states are varied independently, E for live and X for deleted, to show which
        // of them decides.
        QTest::addColumn<QString>("despesa");
        QTest::addColumn<QString>("duplicata");
        QTest::addColumn<int>("listadas");
        QTest::newRow("ambas vivas") << u"E"_s << u"E"_s << 1;
        QTest::newRow("duplicata apagada") << u"E"_s << u"X"_s << 1;
        QTest::newRow("despesa apagada") << u"X"_s << u"E"_s << 0;
    }
    void duplicatasPeloEstadoDaDespesa()
    {
        QFETCH(QString, despesa);
        QFETCH(QString, duplicata);
        QFETCH(int, listadas);
        const QString limpeza = u"DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_DUPLICATA;"_s;
        rodar(limpeza);
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(u"INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, CRS, DOCUMENTO, SIT_REG) "
                       "VALUES (8, 47, 41, 'CAMBIO', ?)"_s,
                       {despesa});
            c.executar(u"INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, "
                       "SIT_REG) VALUES (82, 8, '001/001', '2020-10-01', 10.00, ?)"_s,
                       {duplicata});
        }
        FINANCEIRO_FRMCAMBIO *t = abrir();
        servicos().limpar();
        // The list is loaded for the payable whose number stands in this label.
        t->LBLNR_DESPESA->setText(u"8"_s);
        t->CARREGAR_GRIDDUPLICATA();
        QCOMPARE(t->GRIDDADOS->linhasDados(), listadas);
        // The cells are read only where a row is expected; the empty list has none to compare.
        if (listadas)
            QCOMPARE((QStringList{t->GRIDDADOS->texto(1, 0), t->GRIDDADOS->texto(1, 7)}),
                     (QStringList{u"000000082"_s, u"10,00"_s}));
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        rodar(limpeza);
    }

    // The payable's bills stop at the 2000th, with the limit message when bills were
    // left out; exactly 2000 bills, like fewer, are listed without a word.
    void duplicatasNoLimite_data()
    {
        // The three rows surround the limit: just below, exactly at it and one past it. At 2000
        // the number listed is the same as at 2001, so only the message tells the two apart.
        QTest::addColumn<int>("duplicatas");
        QTest::addColumn<int>("listadas");
        QTest::addColumn<bool>("aviso");
        QTest::newRow("1999") << 1999 << 1999 << false;
        QTest::newRow("2000") << 2000 << 2000 << false;
        QTest::newRow("2001") << 2001 << 2000 << true;
    }
    void duplicatasNoLimite()
    {
        QFETCH(int, duplicatas);
        QFETCH(int, listadas);
        QFETCH(bool, aviso);
        const QString limpeza = u"DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_DUPLICATA;"_s;
        rodar(limpeza);
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(u"INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, CRS, DOCUMENTO, SIT_REG) "
                       "VALUES (8, 47, 41, 'CAMBIO', 'E')"_s);
            // The digits reach from 0 to 2999, and the bound parameter cuts them to the number of
            // bills wanted, numbered from 100001 up.
            c.executar(u"INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, vDUPLICATA, "
                       "SIT_REG) SELECT 100001 + n.i, 8, '001/001', '2020-10-01', 1.00, 'E' FROM (SELECT a.d + 10 * b.d "
                       "+ 100 * c.d + 1000 * e.d AS i FROM (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 "
                       "UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a, "
                       "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION "
                       "SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) b, (SELECT 0 d UNION SELECT 1 UNION "
                       "SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION "
                       "SELECT 8 UNION SELECT 9) c, (SELECT 0 d UNION SELECT 1 UNION SELECT 2) e) n WHERE n.i < ?"_s,
                       {duplicatas});
        }
        FINANCEIRO_FRMCAMBIO *t = abrir();
        servicos().limpar();
        t->LBLNR_DESPESA->setText(u"8"_s);
        t->CARREGAR_GRIDDUPLICATA();
        QCOMPARE(t->GRIDDADOS->linhasDados(), listadas);
        // The last row shows which bills were kept. With 2001 stored it reads 000102000, so it is
        // the highest number, 102001, that is left out.
        QCOMPARE(t->GRIDDADOS->texto(listadas, 0), QStringLiteral("%1").arg(100000 + listadas, 9, 10, QLatin1Char('0')));
        QCOMPARE(servicos().mensagens.textos(),
                 aviso ? QStringList{ui::Grade::textoLimite(2000)} : QStringList());
        rodar(limpeza);
    }

    // A bordero past its 5000 rows shows the first 5000 and says so; the totals and
    // the count beside it are the whole bordero's. At 5000 nothing is left out and
    // nothing is said. The debit list shows them all.
    void borderoNoLimite_data()
    {
        // Both cases list 5000 rows; what differs is the message, and the totals and the count,
        // which go on to 5001.
        QTest::addColumn<int>("titulos");
        QTest::newRow("5000") << 5000;
        QTest::newRow("5001") << 5001;
    }
    void borderoNoLimite()
    {
        QFETCH(int, titulos);
        rodar(u"DELETE FROM zxtemp_cambio_bordero;"_s);
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            // Four digit tables reach 9999, enough for either case. Each title is worth 1,00 in
            // invoice and face value, so a total can be read directly as a number of titles.
            c.executar(u"INSERT INTO zxtemp_cambio_bordero (nTroca, NR_FATURA, vFATURA, vFACE, SIT_REG) "
                       "SELECT 9999, 100001 + n.i, 1.00, 1.00, 'E' FROM (SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d "
                       "AS i FROM (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 "
                       "UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a, (SELECT 0 d UNION SELECT 1 UNION "
                       "SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 "
                       "UNION SELECT 9) b, (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION "
                       "SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) c, (SELECT 0 d UNION SELECT 1 "
                       "UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION "
                       "SELECT 8 UNION SELECT 9) e) n WHERE n.i < ?"_s,
                       {titulos});
        }
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        // The open discount is pointed at the trade just filled, so the list can be loaded without
        // adding thousands of titles through the screen.
        t->LBLnTroca = u"9999"_s;
        t->LBLPROCESSO = u"AD.FATURA"_s;
        // A marker text: if the load did not rewrite these labels, the word would still be there.
        t->LBLvFace->setText(u"antes"_s);
        t->LBLITENSELECIONADOS_SEL->setText(u"antes"_s);
        servicos().limpar();
        t->CARREGAR_GRIDBORDERO();
        QCOMPARE(t->GRIDFATURA->linhasDados(), 5000);
        const bool alem = titulos > 5000;
        QCOMPARE(servicos().mensagens.textos(),
                 alem ? QStringList{u"LIMITE DE PESQUISA POR USUARIO 5000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE "
                                    "OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM"_s}
                      : QStringList());
        // 5.001,00 for 5001 titles shows that the total is not added up from the rows in the grid,
        // which would give 5.000,00.
        QCOMPARE(t->LBLvFace->text(), alem ? u"5.001,00"_s : u"5.000,00"_s);
        QCOMPARE(t->LBLvTOTsel_FATURA->text(), alem ? u"5.001,00"_s : u"5.000,00"_s);
        QCOMPARE(t->LBLQtde_Titulo->text(), QString::number(titulos));
        QCOMPARE(t->LBLITENSELECIONADOS_SEL->text(), u"Foram selecionados >> %1 Items"_s.arg(titulos));
        // Being cut short in the list does not keep a bordero from being concluded.
        QVERIFY(t->BtConcluir->isVisibleTo(t));
        // The debit list has no limit of its own: every title of the bordero, untold.
        servicos().limpar();
        t->CARREGAR_GRIDDEBITO();
        QCOMPARE(t->GridDebito->linhasDados(), titulos);
        // Column 0 numbers the rows, so the last one reads 5001 in the larger case.
        QCOMPARE(t->GridDebito->texto(titulos, 0), QString::number(titulos));
        QCOMPARE(servicos().mensagens.textos(), QStringList());
        rodar(u"DELETE FROM zxtemp_cambio_bordero;"_s);
    }

    // A bordero built past its 5000 rows after a smaller load: the list shows the
    // first 5000, the totals, the count and the statistics follow the whole bordero,
    // and the closing stores an operation whose totals are those of its titles.
    void borderoAlemDoLimiteEncerrado()
    {
        // Undoes the stored operation, its payable, the work rows and the 5000 invoices of posting
        // 8888. It is set before anything is written, so a check failing halfway still leaves the
        // tables as the other tests expect them.
        const auto volta = qScopeGuard([&] {
            rodar(u"DELETE FROM fin_cambio WHERE nCAMBIO NOT IN (4301, 4302); DELETE FROM fin_cambio_bordero;"
                  "DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_DUPLICATA; DELETE FROM FIN_DESPESA_ARQLDESP;"
                  "DELETE FROM fin_receita_arqlancamento; DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"
                  "DELETE FROM fin_receita_fatura WHERE NR_RECEITA = 8888; DELETE FROM fin_receita WHERE NR_RECEITA = 8888;"_s);
            servicos().limpar();
        });
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTADICIONAR->click();
        QCOMPARE(t->LBLQtde_Titulo->text(), u"1"_s);
        // One title is added through the screen first, and its totals are kept. The expected
        // figures are then these plus the 5000 rows written directly.
        const QString faceAntes = t->LBLvFace->text();
        const QString liquidoAntes = t->LBLvLIQUIDO->text();
        const qint64 troca = t->LBLnTroca.toLongLong();
        // 5000 more titles of 1,00 each, as another session of this trade leaves them.
        rodar(u"INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, SIT_REG) VALUES (8888, 1, 100, 100, 1, 'E');"
              "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) "
              "SELECT 800000 + seq, 8888, '001/001', '2020-12-01', 1, 1.00, 790, 'E' FROM seq_1_to_5000;"
              "INSERT INTO zxtemp_cambio_bordero (nTroca, NR_FATURA, vFATURA, DT_VCTO, vFACE, vCOMPRA, vLIQUIDO, "
              "Dias_Dep, dias_Comp, JrOper, SIT_REG) SELECT %1, 800000 + seq, 1.00, '2020-12-01', 1.00, 1.00, 1.00, "
              "91, 91, 0, 'E' FROM seq_1_to_5000;"_s.arg(troca));
        servicos().limpar();
        // The load after the rows were written behind the screen's back; until then the labels
        // show the one title.
        t->CARREGAR_GRIDBORDERO();
        QCOMPARE(servicos().mensagens.textos(),
                 QStringList{u"LIMITE DE PESQUISA POR USUARIO 5000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE "
                             "OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM"_s});
        QCOMPARE(t->GRIDFATURA->linhasDados(), 5000);
        // Reads a label's amount in Brazilian form, adds the 5000 titles of 1,00 and formats it
        // back, so the result can be compared with the label's text.
        const auto mais5000 = [](const QString &v) {
            return (*texto::Dinheiro::doBrasil(v) + texto::Dinheiro::deReais(5000)).formatar();
        };
        // Face and net value both rise by 5.000,00, because each added row carries 1,00 in either
        // column.
        QCOMPARE(t->LBLvFace->text(), mais5000(faceAntes));
        QCOMPARE(t->LBLvLIQUIDO->text(), mais5000(liquidoAntes));
        QCOMPARE(t->LBLQtde_Titulo->text(), u"5001"_s);
        QCOMPARE(t->LBLITENSELECIONADOS_SEL->text(), u"Foram selecionados >> 5001 Items"_s);
        QVERIFY(t->BtConcluir->isVisibleTo(t));

        t->BtConcluir->click();
        t->lancamentoConcluido(u"79"_s);
        // Taken before the closing, to be looked for afterwards on the printed document.
        const QString faceTotal = t->LBLvFace->text();
        auto gravador = std::make_shared<impressao::EscritorGravador>();
        // The screen asks this function for its writer. Sharing the recorder keeps what was
        // printed readable after the closing is done with it.
        t->definirEscritor([gravador] { return gravador; });
        servicos().limpar();
        t->BTENCERRAR->click();
        // The payable's 5001 bills are past their own list's limit.
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Cambio Efetuado Com Sucesso!!!"_s);
        // The document lists every title of the operation, not the 5000 of the list,
        // beside the whole bordero's face value.
        const auto titulosImpressos = [](const impressao::EscritorGravador &g) {
            // Title lines are counted by their due date: a text that is wholly a date, in column
            // 30, between the heading of the operation's invoices and that of the credit details.
            // Both bounds are needed, since dates also print elsewhere. All texts are returned as
            // well, for a search of the totals.
            static const QRegularExpression vencimento(u"^\\d\\d/\\d\\d/\\d{4}$"_s);
            int n = 0;
            bool naLista = false;
            QStringList textos;
            for (const auto &o : g.textos()) {
                textos << o.texto;
                if (o.texto == u"DETALHES DA OPERAÇÃO - Faturas Disponibilizadas na Operação")
                    naLista = true;
                else if (o.texto.startsWith(u"DETALHES DO CREDITO(S)"))
                    naLista = false;
                else if (naLista && g.coluna(o.x) == 30 && vencimento.match(o.texto).hasMatch())
                    ++n; // one due date per title line
            }
            return std::pair{n, textos};
        };
        const auto [impressos, textos] = titulosImpressos(*gravador);
        QCOMPARE(impressos, 5001);
        QVERIFY(textos.contains(u"Valor de Face---------------------- >> "_s + faceTotal));
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Reads the operation's stored totals beside the sums of its stored titles, found by the
        // trade number it was built from.
        const db::Resultado r = c.consultar(
            u"SELECT C.nCAMBIO, C.QTDE_TITULOS, C.vFACE, C.vLIQUIDO, (SELECT SUM(B.vFACE) FROM fin_cambio_bordero B "
            "WHERE B.nCAMBIO = C.nCAMBIO AND B.SIT_REG = 'E') AS SOMA_FACE, (SELECT SUM(B.vLIQUIDO) FROM "
            "fin_cambio_bordero B WHERE B.nCAMBIO = C.nCAMBIO AND B.SIT_REG = 'E') AS SOMA_LIQ FROM fin_cambio C "
            "WHERE C.nTroca = ?"_s,
            {troca});
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].inteiro(u"QTDE_TITULOS"), 5001);
        // Compared as text, both sides coming from the same query; the operation and its titles
        // must agree to the cent.
        QCOMPARE(r[0].texto(u"vFACE"), r[0].texto(u"SOMA_FACE"));
        QCOMPARE(r[0].texto(u"vLIQUIDO"), r[0].texto(u"SOMA_LIQ"));

        // The stored operation shows the count and invoice total of all its titles.
        FINANCEIRO_FRMCAMBIO *s = abrir();
        // A second screen is put into the state of a chosen stored operation by setting its
        // process and number by hand, and the list is then loaded from the stored bordero.
        s->LBLPROCESSO = u"SEL"_s;
        s->LBLnCambio = r[0].texto(u"nCAMBIO");
        s->LBLITENSELECIONADOS_SEL->setText(u"antes"_s);
        servicos().limpar();
        s->CARREGAR_GRIDBORDERO();
        QCOMPARE(s->GRIDFATURA->linhasDados(), 5000);
        QCOMPARE(s->LBLITENSELECIONADOS_SEL->text(), u"Foram selecionados >> 5001 Items"_s);
        // Its reprint lists them all too.
        auto reimpressao = std::make_shared<impressao::EscritorGravador>();
        s->definirEscritor([reimpressao] { return reimpressao; });
        servicos().limpar();
        // The reprint asks before it prints, so the answer is laid ready before the click that
        // raises the question.
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        s->BTIMPRIMIR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Documento Impresso Com Sucesso"_s);
        // The count is taken from the document and not from the grid, which shows 5000 of the same
        // operation.
        QCOMPARE(titulosImpressos(*reimpressao).first, 5001);
        s->close();
        t->close();
    }

    // The title search past its 5000 rows shows the first 5000 and says so; what it
    // lists then is not the whole search, so the tab and the search button stay as
    // they were, and no totals or count are shown. A search that finds nothing says
    // so and shows none either. At 5000 they follow the list.
    void pesquisaNoLimite_data()
    {
        // None, exactly the limit and one past it. The first and the last are treated alike in
        // everything but the message and the number of rows.
        QTest::addColumn<int>("titulos");
        QTest::newRow("nenhum") << 0;
        QTest::newRow("5000") << 5000;
        QTest::newRow("5001") << 5001;
    }
    void pesquisaNoLimite()
    {
        QFETCH(int, titulos);
        const QString limpeza =
            u"DELETE FROM fin_receita_fatura WHERE NR_RECEITA = 7777; DELETE FROM fin_receita WHERE NR_RECEITA = 7777;"_s;
        rodar(limpeza);
        const auto voltar = qScopeGuard([&] { rodar(limpeza); });
        {
            db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
            c.executar(u"INSERT INTO fin_receita (NR_RECEITA, IDtRS, cRS, cMZ, CE, SIT_REG) VALUES (7777, 1, 100, 100, 1, 'E')"_s);
            // For 0 the condition n.i < 0 keeps nothing, so the posting exists without invoices
            // and the search comes back empty.
            c.executar(u"INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DT_VCTO, cMO, vFATURA, SPS, SIT_REG) "
                       "SELECT 700001 + n.i, 7777, '001/001', '2020-12-01', 1, 1.00, 790, 'E' FROM (SELECT a.d + 10 * b.d "
                       "+ 100 * c.d + 1000 * e.d AS i FROM (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION "
                       "SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a, (SELECT 0 d "
                       "UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION "
                       "SELECT 7 UNION SELECT 8 UNION SELECT 9) b, (SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 "
                       "UNION SELECT 4 UNION SELECT 5 UNION SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) c, "
                       "(SELECT 0 d UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT "
                       "6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) e) n WHERE n.i < ?"_s,
                       {titulos});
        }
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        // Narrows the search to posting 7777, since the titles loaded for the class would
        // otherwise be counted too.
        t->TXTNR_DESPREC->setText(u"7777"_s);
        // The marker stands for the figures of an earlier search: on an incomplete or empty result
        // the labels have to be blanked, not left alone.
        t->LBLvDisponivel->setText(u"antes"_s);
        t->LBLvPDTE->setText(u"antes"_s);
        t->LBLITENSELECIONADOS->setText(u"antes"_s);
        // The state before the search is noted, because for two of the three cases the expected
        // result is that nothing here has changed.
        const bool abaAntes = t->TABGERAL->isTabVisible(1);
        const int atualAntes = t->TABGERAL->currentIndex();
        const bool botaoAntes = t->BTPESQUISAR->isVisibleTo(t);
        servicos().limpar();
        t->BTPESQUISAR->click();
        QCOMPARE(t->GRIDDADOS->linhasDados(), std::min(titulos, 5000));
        const bool alem = titulos > 5000;
        const bool vazia = titulos == 0;
        // True where the list does not stand for the whole search, either cut short or empty.
        const bool sem = alem || vazia;
        QCOMPARE(servicos().mensagens.textos(),
                 alem    ? QStringList{u"LIMITE DE PESQUISA POR USUARIO 5000 ITEMS ,EXISTEM MAIS ITEMS PENDENTES ,UTILIZE "
                                       "OUTRAS FORMAS DE CONSULTA PARA ESTES ITEM"_s}
                 : vazia ? QStringList{u"Não Ocorreu Seleção de registros !"_s}
                         : QStringList());
        // Cut short or empty, no totals nor count, and none of the last search's beside the list.
        QCOMPARE(t->LBLvDisponivel->text(), sem ? QString() : u"5.000,00"_s);
        QCOMPARE(t->LBLvPDTE->text(), sem ? QString() : u"5.000,00"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), sem ? QString() : u"Foram selecionados >> 5000 Items"_s);
        QCOMPARE(t->LBLITENSELECIONADOS->isVisibleTo(t), !sem);
        // After a complete search the button goes away, since the list already answers the
        // filters. Otherwise it stays as it was, so that the filters can be changed and tried
        // again.
        QCOMPARE(t->BTPESQUISAR->isVisibleTo(t), sem && botaoAntes);
        QCOMPARE(t->TABGERAL->isTabVisible(1), sem ? abaAntes : true);
        // Only a complete result brings the list's tab forward.
        QCOMPARE(t->TABGERAL->currentIndex(), sem ? atualAntes : 1);
    }


    // A failure of a writer of the closing's payable or of the revenue's origin row is
    // logged under the posting screen's tag and name, which these writers share with
    // that screen; the program ends and nothing of the closing stays.
    void encerramentoFalhaDoEscritor_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QString>("nome");
        // The names are compared to the letter, including the spaces some of them end with.
        QTest::newRow("registro da despesa")
            << u"FIN_DESPESA_ARQLDESP"_s << u"F-0050-00030"_s << u"GRAVAR_FIN_DESPESAnLDesp "_s;
        QTest::newRow("despesa") << u"FIN_DESPESA"_s << u"F-0050-00030"_s << u"GRAVAR_FIN_DESPESA "_s;
        QTest::newRow("duplicatas")
            << u"FIN_DESPESA_DUPLICATA"_s << u"F-0050-00032"_s << u"GRAVAR_FIN_DESPESA_DUPLICATA "_s;
        QTest::newRow("origem da receita")
            << u"fin_receita_arqlancamento"_s << u"F-0050-00030"_s << u"GRAVAR_FIN_RECEITA_ARQLANCAMENTO  "_s;
    }
    void encerramentoFalhaDoEscritor()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, etiqueta);
        QFETCH(QString, nome);
        const auto volta = qScopeGuard([] {
            rodar(u"DELETE FROM zxtemp_cambio_bordero; DELETE FROM zxtemp_cambio;"_s);
        });
        FINANCEIRO_FRMCAMBIO *t = prontoParaEncerrar();
        // Other rows may already be in these tables, so the proof that nothing stays is an
        // unchanged count and not an empty table.
        const int operacoes = contar(u"fin_cambio"_s), despesas = contar(u"FIN_DESPESA"_s),
                  registros = contar(u"FIN_DESPESA_ARQLDESP"_s), duplicatas = contar(u"FIN_DESPESA_DUPLICATA"_s);
        teste::limparRegistroErros();
        {
            // The failure is in force for as long as this object lives. The block ends it right
            // after the click, before the log is read and the rows are counted.
            const teste::FalhaNaTabela falha(u"arventis"_s, tabela, u"INSERT"_s);
            t->BTENCERRAR->click();
        }
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}), (QStringList{etiqueta, nome}));
        // The operation and all three payable tables are checked whichever writer failed, since
        // rows written ahead of the failure have to go as well.
        QCOMPARE(contar(u"fin_cambio"_s), operacoes);
        QCOMPARE(contar(u"FIN_DESPESA"_s), despesas);
        QCOMPARE(contar(u"FIN_DESPESA_ARQLDESP"_s), registros);
        QCOMPARE(contar(u"FIN_DESPESA_DUPLICATA"_s), duplicatas);
        servicos().limpar();
    }

    // The closing prints on the printer the run has now; only the reprint makes the
    // workstation's report printer current.
    void encerramentoNaImpressoraAtual()
    {
        DuasImpressoras impressoras;
        SaidaContada saida;
        impressao::ListaImpressoras::instalar(&impressoras);
        impressao::Saida::instalar(&saida);
        const auto volta = qScopeGuard([&] {
            impressao::ListaImpressoras::instalar(nullptr);
            impressao::Saida::instalar(nullptr);
            rodar(u"DELETE FROM fin_cambio WHERE nCAMBIO NOT IN (4301, 4302); DELETE FROM fin_cambio_bordero;"
                  "DELETE FROM FIN_DESPESA; DELETE FROM FIN_DESPESA_DUPLICATA; DELETE FROM FIN_DESPESA_ARQLDESP;"
                  "DELETE FROM fin_receita_arqlancamento;"_s);
        });
        // Gives this session's workstation a report printer of its own, different from the current
        // one, so it can be seen which of the two a print went to.
        const teste::EstacaoComImpressora estacao(sessao_.cCUARV, u"LASER-CAMBIO"_s);
        FINANCEIRO_FRMCAMBIO *t = prontoParaEncerrar();
        t->BTENCERRAR->click();
        QCOMPARE(servicos().mensagens.textos(), QStringList{u"Cambio Efetuado Com Sucesso!!!"_s});
        QCOMPARE(saida.impressos, 1);
        // Checked before the reprint: the closing has printed once and left PDF current although
        // the workstation names another printer.
        QCOMPARE(impressao::impressoraAtual(), u"PDF"_s);

        // The same screen goes on to reprint operation 4301, loaded for the whole class.
        t->MNU_REIMPRIMIR->trigger();
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        servicos().limpar();
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTIMPRIMIR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"Documento Impresso Com Sucesso"_s);
        // The counter covers both prints, one for the closing and one for the reprint.
        QCOMPARE(saida.impressos, 2);
        QCOMPARE(impressao::impressoraAtual(), u"LASER-CAMBIO"_s);
    }

    // A reprint stores nothing, so its printer fault is a runtime error: recorded
    // under the document's own tag and name, once, and no success told.
    void reimpressaoComFalhaDeImpressao()
    {
        FINANCEIRO_FRMCAMBIO *t = abrir();
        t->MNU_REIMPRIMIR->trigger();
        teste::escolher(t->CMBSEL, u"REIMPRIMIR CAMBIO"_s);
        t->TXTNUMERO->setText(u"4301"_s);
        QTest::keyClick(t->TXTNUMERO, Qt::Key_Return);
        QVERIFY(t->BTIMPRIMIR->isVisibleTo(t));
        // The failure is raised when the screen asks for its writer, so it strikes before anything
        // is printed.
        t->definirEscritor([]() -> std::shared_ptr<impressao::EscritorPagina> {
            throw std::runtime_error("impressora desligada");
        });
        servicos().limpar();
        teste::limparRegistroErros();
        const auto volta = qScopeGuard([] { servicos().limpar(); });
        // Without a yes to the question the reprint would not get as far as the printer.
        servicos().mensagens.responder(ui::Mensagens::Resposta::Sim);
        t->BTIMPRIMIR->click();
        QVERIFY(servicos().encerramento.encerrada());
        // The success message must be absent altogether, not merely followed by an error.
        QVERIFY(!servicos().mensagens.textos().contains(u"Documento Impresso Com Sucesso"_s));
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{u"D-0157-00096"_s, u"DOCIMPR_CAMBIO"_s}));
    }

    // The filters open without the search button: it comes with the first change
    // of a filter, in a new operation's title search as in the reversal's number box.
    void pesquisaOferecidaAoMudarFiltro()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        // The process is checked first, to make sure the missing button belongs to the title
        // search and not to an earlier stage of the screen.
        QCOMPARE(t->LBLPROCESSO, u"AD.FATURA"_s);
        QVERIFY(t->FRADATAS->isVisibleTo(t));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
        // Changing the sort order counts as a change of filter, though it selects no other titles.
        teste::escolher(t->CMBORDENAR, u"Nr Fatura"_s);
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));

        t = abrir();
        t->MNU_ESTORNAR->trigger();
        teste::escolher(t->CMBSEL, u"ESTORNAR CAMBIO"_s);
        // The reversal waits for a number here: the box is shown, but nothing has been typed, so
        // there is no button yet.
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->TXTNUMERO->isVisibleTo(t));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
    }

    // A company chosen or given up after a search offers the search again and
    // withdraws the list found for the company before.
    void empresaMudadaAposPesquisa_data()
    {
        // False picks TODAS in the company box, true clicks the caption beside it. Both leave the
        // search without a company.
        QTest::addColumn<bool>("legenda");
        QTest::newRow("empresa escolhida") << false;
        QTest::newRow("legenda EMPRESA") << true;
    }
    void empresaMudadaAposPesquisa()
    {
        QFETCH(bool, legenda);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        t->BTPESQUISAR->click();
        // The starting point for what follows: after a complete search the list is shown and the
        // button is gone, so both later checks see a change.
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
        if (legenda)
            QTest::mouseClick(t->LBLMFIN_EMPRESA, Qt::LeftButton);
        else
            teste::escolher(t->CMBEMPRESA, u"TODAS"_s);
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
        QVERIFY(!t->TABGERAL->isTabVisible(1));
        // No company may be kept behind the box, or the next search would still be narrowed to it.
        QVERIFY(!t->LBLCE);
    }

    // Another date column picked after a dated search empties the kind, so the next
    // search reads no date: it is offered again and the dated list withdrawn.
    void colunaDeDataMudadaAposPesquisa()
    {
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        // The year is chosen as the kind but its box is left blank, and the search runs all the
        // same.
        teste::escolher(t->CMBDATA, u"ANO"_s);
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
        teste::escolher(t->CMBFILTRO, u"Data Emissão"_s);
        // The kind is emptied with the column, and the date box that belongs to it disappears.
        QCOMPARE(t->CMBDATA->currentText(), QString());
        QVERIFY(!t->MSKDATA->isVisibleTo(t));
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
        QVERIFY(!t->TABGERAL->isTabVisible(1));
    }

    // A date typed after a search offers the search again and withdraws the list
    // found without it.
    void dataDigitadaAposPesquisa_data()
    {
        // The column caixa is the object name of the box to type in, since a period has two boxes
        // and the other kinds share one.
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        // Only digits are typed; the mask supplies the separators, so 10052024 stands for
        // 10/05/2024.
        QTest::newRow("dia/mes/ano") << u"DIA/MES/ANO"_s << u"MSKDATA"_s << u"10052024"_s;
        QTest::newRow("ano") << u"ANO"_s << u"MSKDATA"_s << u"2024"_s;
        QTest::newRow("inicio do periodo") << u"PERIODO"_s << u"MSKDATAINICIO"_s << u"01052024"_s;
        QTest::newRow("fim do periodo") << u"PERIODO"_s << u"MSKDATAFIM"_s << u"31052024"_s;
    }
    void dataDigitadaAposPesquisa()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        FINANCEIRO_FRMCAMBIO *t = novoDesconto();
        t->TXTTxJr->setText(u"3"_s);
        t->TXTTxServ->setText(u"1"_s);
        t->BtConfirmar->click();
        teste::escolher(t->CMBOPCAO_PESQUISA, u"TUDO"_s);
        teste::escolher(t->CMBDATA, tipo);
        t->BTPESQUISAR->click();
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QVERIFY(!t->BTPESQUISAR->isVisibleTo(t));
        auto *box = t->findChild<ui::CaixaMascara *>(caixa);
        // A wrong name would give a null pointer, which the next lines would use.
        QVERIFY(box);
        box->setFocus();
        // Typing goes in at the cursor of a masked box, so it is placed at the start for the
        // digits to fill the mask from its first place.
        box->setCursorPosition(0);
        QTest::keyClicks(box, digitado);
        // The list was found without this date, so it may not stand beside the changed filter, and
        // the search has to be run again.
        QVERIFY(t->BTPESQUISAR->isVisibleTo(t));
        QVERIFY(!t->TABGERAL->isTabVisible(1));
    }
};

ARV_TEST_MAIN(tst_CambioTelaBordero)
#include "tst_cambio_tela_bordero.moc"
