/*
 * Drives the fiscal document search screen with simulated choices, keys and clicks against the
 * archive that initTestCase builds once, and checks what the screen lists, refuses or hands to a
 * detail view. TelaTeste swaps the screen's view lookup for a recorder, so a test reads in abertas
 * which view was asked for and with which key. Messages, opened dialogs and the shutdown flag
 * gather in the shared Servicos object, which init clears before a test and which tests clear
 * again after set-up to isolate one step. Database changes outlive a test, so they are undone by a
 * scope guard or before the next check that could leave the function.
 */
#include "fiscal/screens/document_search/busca_documento.h"
#include "fiscal/screens/document_search/fiscal_frmdetalhe_docfiscal.h"
#include "fiscal/screens/own_nfe_exit/fiscal_subfrmnfe_proprio_saida.h"

#include "core/ui/ajuda.h"
#include "core/ui/titulo_entregue.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "parties/painel_parte.h"
#include "parties/sis_subfrmfilial.h"

#include "arquivo_busca.h"
#include "comandos_teste.h"
#include "registro_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <vector>

using namespace arv;
using namespace arv::fiscal;
using namespace Qt::Literals::StringLiterals;
using teste::escolher;
using teste::Servicos;

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The model and issuer texts are compared whole with the lists' current text, so the accents,
// hyphens and capitals must stay exactly as the seeded lists have them, including "Propria"
// without its accent.
const QString kNfe = u"NOTA FISCAL ELETRONICA - NF-e"_s;
const QString kAvulsa = u"NOTA FISCAL AVULSA"_s;
const QString kNfce = u"NOTA FISCAL DE CONSUMIDOR ELETRONICA - NFC-e"_s;
const QString kNfse = u"NOTA FISCAL DE SERVIÇO ELETRONICA - NFS-e"_s;
const QString kPropria = u"0-Emissão Propria"_s;
const QString kTerceiros = u"1-Emissão de Terceiros"_s;
// The trailing space belongs to the message. The tests compare whole strings, so trimming it here
// would fail the refusals that expect this text.
const QString kNaoLocalizado = u"Documento Fiscal Não Localizado nos Arquivos Fiscais "_s;

// The date is fixed so that the session is the same on whatever day the tests run.
// numeroNumaLeitura fills in the same date and cRSS by hand when it calls the search without a
// screen.
db::Sessao sessao()
{
    db::Sessao s;
    s.CUS = 1;
    s.cRSS = 1;
    s.data = QDate(2026, 12, 19);
    return s;
}

// One call of the recorder: the kind of view the search asked for and the key it passed. The
// number of these entries tells how many documents a test opened.
struct Aberta {
    VistaDocumento vista;
    ChaveDocumento chave;
};

// Owns a screen that is opened, shown and active, together with the record of the views it asked
// for. The recorder captures this, so a TelaTeste has to stay where it was built: a moved one
// would leave the lambda writing to the old object.
class TelaTeste {
public:
    TelaTeste()
        : tela(std::make_unique<FISCAL_FRMDETALHE_DOCFISCAL>(sessao_))
    {
        // The lookup answers a kind of view with the function that opens it. The inner lambda
        // copies v because the outer call is over when the screen runs the opener; it ignores the
        // session and the parent widget, and only notes the kind and the key.
        tela->localizarVista = [this](VistaDocumento v) -> AbridorVista {
            return [this, v](const db::Sessao &, const ChaveDocumento &k, QWidget *) { abertas.push_back({v, k}); };
        };
        tela->iniciar();
        tela->show();
        tela->activateWindow();
        // A widget has the keyboard focus only in an active window, and several tests check
        // hasFocus. A timeout gives just a warning, because a check macro in a constructor could
        // not end the test; the test then goes on and its focus checks may fail.
        if (!QTest::qWaitForWindowActive(tela.get()))
            qWarning("the screen did not become active");
    }
    // Lets a test write t->WIDGET for the screen's members, while t.abertas and t.tela reach the
    // members of TelaTeste itself.
    FISCAL_FRMDETALHE_DOCFISCAL *operator->() const { return tela.get(); }

    // Declared before tela on purpose: members are initialised in the order of declaration, and
    // the constructor passes sessao_ to the screen. Placed below tela, it would be handed over
    // before it was built.
    db::Sessao sessao_ = sessao();
    std::unique_ptr<FISCAL_FRMDETALHE_DOCFISCAL> tela;
    std::vector<Aberta> abertas;
};

void enter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// The model, issuer and direction chosen as the user chooses them; an empty
// direction leaves it as the issuer set it.
void escolherDocumento(FISCAL_FRMDETALHE_DOCFISCAL *t, const QString &modelo, const QString &emissor,
                       const QString &direcao)
{
    // The order counts. Choosing the issuer sets the direction again: in escolhasRemodelam a
    // chosen "0-Entrada" goes back to code 1 when the issuer becomes a third party. A direction
    // chosen before the issuer could therefore be lost.
    escolher(t->CMBMODELOFISCAL, modelo);
    escolher(t->CMBIDENTIFICAO_EMISSOR, emissor);
    if (!direcao.isEmpty())
        escolher(t->CMBTIPO_NF, direcao);
}

// Types the number or key of the kind and presses Enter.
void pesquisarNumero(FISCAL_FRMDETALHE_DOCFISCAL *t, const QString &tipo, const QString &numero)
{
    // The kind comes first because it decides which box is on show: "Chave Acesso" brings up the
    // key box and hides TXTNUMERO. The number is typed key by key instead of set, so that the
    // box's own filter on its input takes part in the test.
    escolher(t->CMBTIPODOC, tipo);
    QLineEdit *caixa = tipo == u"Chave Acesso" ? t->TXTCHAVE_PESQUISA : t->TXTNUMERO;
    caixa->setFocus();
    QTest::keyClicks(caixa, numero);
    enter(caixa);
}

QStringList fiscaisDaGrade(const ui::Grade *g)
{
    // Row 0 holds the headings and column 0 the fiscal number, so the loop starts at 1. A grid of
    // three rows, the heading, 74003 and 74004, gives those two numbers; a grid with no rows or
    // only its heading gives an empty list, which the tests read as nothing listed.
    QStringList r;
    for (int l = 1; l < g->linhas(); ++l)
        r << g->texto(l, 0);
    return r;
}

} // namespace

class tst_FiscalFrmdetalheDocfiscal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test, so the tests share one archive. A row that one test
    // changes and leaves changed is seen by the tests after it.
    void initTestCase() { teste::busca::montarArquivo(); }
    // Runs before each test and each row of a data-driven test, so messages, recorded dialogs and
    // the shutdown flag start empty. The database is not reset here.
    void init() { Servicos::atual().limpar(); }

    // A fresh screen: tab 0 with the NF-e model, own issue, exit and "NR DF",
    // the number box focused; no result tab; only "AJUDA" and "&Sair".
    void abreEmBranco()
    {
        TelaTeste t;
        QCOMPARE(t->windowTitle(), u"CONSULTA - DOCUMENTO FISCAL"_s);
        // Some LBL members, such as LBLPROCESSO and LBLIDmDF, are strings that hold the screen's
        // state and are compared directly; others, such as LBLmDF, are labels on the screen and
        // are read through text().
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->CMBMODELOFISCAL->currentText(), kNfe);
        QCOMPARE(t->LBLIDmDF, u"55"_s);
        QCOMPARE(t->LBLmDF->text(), u"55"_s);
        QCOMPARE(t->CMBIDENTIFICAO_EMISSOR->currentText(), kPropria);
        QCOMPARE(t->LBLIDF_EM, u"0"_s);
        QCOMPARE(t->CMBTIPO_NF->currentText(), u"1-Saida"_s);
        QVERIFY(t->CMBTIPO_NF->isVisible());
        QCOMPARE(t->CMBTIPODOC->currentText(), u"NR DF"_s);
        // The kinds are compared as one whole list, so a missing, added or reordered kind fails.
        // "NR DF" is the one selected although it stands second.
        QStringList tipos;
        for (int i = 0; i < t->CMBTIPODOC->count(); ++i)
            tipos << t->CMBTIPODOC->itemText(i);
        QCOMPARE(tipos, (QStringList{u"Chave Acesso"_s, u"NR DF"_s, u"NR NFS"_s, u"NR FISCAL"_s, u"RMX"_s}));
        // Only the models enabled for the search are offered.
        QCOMPARE(t->CMBMODELOFISCAL->findText(u"CONHECIMENTO DE TRANSPORTE ELETRONICO - CT-e"_s), -1);
        QVERIFY(t->TXTNUMERO->hasFocus());
        QVERIFY(!t->FRACHAVE_ACESSO->isVisible());
        // Tab 0 takes the number or key, tab 1 the filters and tab 2 the result. isTabVisible
        // tells whether a tab is offered at all, not whether it is the current one.
        QVERIFY(t->TABGERAL->isTabVisible(0));
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QVERIFY(!t->TABGERAL->isTabVisible(2));
        QVERIFY(t->BTAJUDA->isVisible());
        QVERIFY(t->BtSair->isVisible());
        QVERIFY(!t->BtCancelar->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // Whether help can be opened depends on where the tests run, so the button is compared
        // with the answer of the help module and not with a fixed value.
        QCOMPARE(t->BTAJUDA->isEnabled(), ui::ajudaDisponivel());
        // The date filter is on the document's recording date, the NF-e defaults chosen.
        QCOMPARE(t->CMBFILTRO->count(), 2);
        QCOMPARE(t->CMBFILTRO->currentText(), u"Data Emissão"_s);
        QCOMPARE(t->CMBDATA->count(), 6);
        QCOMPARE(t->CMBORDENAR->currentText(), u"Nr Nota Fiscal"_s);
        QCOMPARE(t->LBLtpEmis, u"1"_s);
        QCOMPARE(t->CMBTIPODE_EMISSAONFe->currentText(), u"1-EMISSÃO NORMAL"_s);
        QCOMPARE(t->LBLFinNFe, u"1"_s);
        QCOMPARE(t->CMBTIPO_OPFE->currentText(), u"TODOS"_s);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"CLIENTE"_s);
        // The pick-list: the type's caption and the two lists, no caption of the names.
        t->TABGERAL->setCurrentIndex(1);
        // A widget counts as visible only when the widgets around it are shown too. Tab 1 has to
        // be current before the panel's frames are checked, or the positive checks would fail and
        // the negative ones would pass for the wrong reason.
        QCOMPARE(t->PAINEL->FRARAZAO->title(), u"SELECIONE A RAZÃO SOCIAL"_s);
        QCOMPARE(t->PAINEL->LBLMTIPORAZAO->text(), u"TIPO RS :"_s);
        QVERIFY(t->PAINEL->CMBRAZAOSOCIAL->isVisible());
        QVERIFY(!t->PAINEL->LBLMRAZAOSOCIAL->isVisible());
        QVERIFY(!t->PAINEL->FRAMOSTRARRS->isVisible());
        t->TABGERAL->setCurrentIndex(0);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        teste::retratar(*t.tela, u"docfiscal_inicio"_s);
    }

    // No model enabled for the search: the service says so, the list stays
    // empty, and the screen goes on with the model of the NF-e's own name.
    void semModeloHabilitado()
    {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // The enabled ids are read before the update, because afterwards nothing in the table
        // tells which models had been enabled. The loop after the inner block switches these ids
        // on again.
        const db::Resultado habilitados =
            c.consultar(u"SELECT IDmDF FROM fiscalztr_modelodocfiscal WHERE SEL = 'S' AND SIT_REG = 'E'"_s);
        c.executar(u"UPDATE fiscalztr_modelodocfiscal SET SEL = 'N' WHERE SEL = 'S'"_s);
        // What the screen shows is copied into locals and checked only after the models are
        // enabled again. A failing check leaves the function at once, so a check inside the block
        // would leave the search without models for the tests that follow.
        QStringList mensagens;
        QString modelo, placeholder, mDF;
        QStringList tipos;
        int itens = -1;
        {
            // The inner block closes the screen before the models are put back, so what was read
            // belongs wholly to the time when no model was enabled.
            TelaTeste t;
            mensagens = Servicos::atual().mensagens.textos();
            itens = t->CMBMODELOFISCAL->count();
            placeholder = t->CMBMODELOFISCAL->placeholderText();
            modelo = t->LBLIDmDF;
            mDF = t->LBLmDF->text();
            for (int i = 0; i < t->CMBTIPODOC->count(); ++i)
                tipos << t->CMBTIPODOC->itemText(i);
        }
        for (const db::Linha &l : habilitados)
            c.executar(u"UPDATE fiscalztr_modelodocfiscal SET SEL = 'S' WHERE IDmDF = ?"_s, {l.texto(u"IDmDF")});
        // The message is looked for among those shown rather than compared with the whole list, so
        // other messages given at opening do not fail this check.
        QVERIFY(mensagens.contains(u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s));
        QCOMPARE(itens, 0);
        // The screen's own name for the NF-e, looked up as it stands: the seeded
        // models name it otherwise, so no model is found.
        QCOMPARE(placeholder, u"Nota Fiscal Eletrônica-Nfe"_s);
        QCOMPARE(modelo, u"0"_s);
        QCOMPARE(mDF, u"NÃO OBTIDO-STR"_s);
        // No model, no issuer case: the search modes stay as the screen starts them.
        QCOMPARE(tipos, (QStringList{u"NR DF"_s, u"NR FISCAL"_s, u"Chave Acesso"_s, u"RMX"_s}));
    }

    // One search by number or key: the screen opened with its key, the documents
    // listed, or the exact refusal.
    void pesquisaPorNumero_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("emissor");
        QTest::addColumn<QString>("direcao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("vista"); // -1: none opens
        QTest::addColumn<int>("nrFiscal");
        QTest::addColumn<int>("tpNF");
        QTest::addColumn<int>("servico"); // PR_NFSe or NR_LCDF
        QTest::addColumn<QStringList>("listados");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("numeroLimpo");
        // The view kinds are turned into plain integers so that one int column can hold them as
        // well as -1, which stands for no view opened.
        const int saida = int(VistaDocumento::NfePropriaSaida), entrada = int(VistaDocumento::NfePropriaEntrada),
                  terceiro = int(VistaDocumento::NfeTerceiro), nfse = int(VistaDocumento::NfsePropria),
                  nfseT = int(VistaDocumento::NfseTerceiro);
        const QString chaveP = QString::fromUtf16(teste::busca::kChavePropria);
        const QString chaveT = QString::fromUtf16(teste::busca::kChaveTerceiro);
        // Adds a row for a search that opens one view: no message, nothing listed and the number
        // left in its box. A fiscal of 0 means that the key must carry no fiscal number, as with
        // service invoices, and servico then holds the number expected instead.
        auto abre = [](const char *nome, const QString &modelo, const QString &emissor, const QString &direcao,
                       const char *tipo, const QString &numero, int vista, int fiscal, int tp, int servico) {
            QTest::newRow(nome) << modelo << emissor << direcao << QString::fromUtf8(tipo) << numero << vista << fiscal
                                << tp << servico << QStringList() << QString() << false;
        };
        // Adds a row where nothing opens and nothing is listed. With an empty mensagem the search
        // must also be silent; limpo tells whether the refusal empties the number box.
        auto recusa = [](const char *nome, const QString &modelo, const QString &emissor, const QString &direcao,
                         const char *tipo, const QString &numero, const QString &mensagem, bool limpo) {
            QTest::newRow(nome) << modelo << emissor << direcao << QString::fromUtf8(tipo) << numero << -1 << 0 << 0
                                << 0 << QStringList() << mensagem << limpo;
        };
        // The same document, 74001, is reached by five kinds of number, and whichever is used the
        // key must come out the same. The direction is left empty because own issue already stands
        // at exit, hence tpNF 1.
        abre("própria saída NR DF", kNfe, kPropria, u""_s, "NR DF", u"74001"_s, saida, 74001, 1, 0);
        abre("própria saída NR NFS", kNfe, kPropria, u""_s, "NR NFS", u"74001"_s, saida, 74001, 1, 0);
        abre("própria saída NR FISCAL", kNfe, kPropria, u""_s, "NR FISCAL", u"74001"_s, saida, 74001, 1, 0);
        abre("própria saída chave", kNfe, kPropria, u""_s, "Chave Acesso", chaveP, saida, 74001, 1, 0);
        abre("própria saída RMX", kNfe, kPropria, u""_s, "RMX", u"74001"_s, saida, 74001, 1, 0);
        // Entries need the direction chosen, since own issue starts at exit. The protocol offered
        // for them is RMR where exits have RMX, and the key carries tpNF 0.
        abre("própria entrada NR DF", kNfe, kPropria, u"0-Entrada"_s, "NR DF", u"74002"_s, entrada, 74002, 0, 0);
        abre("própria entrada NR FISCAL", kNfe, kPropria, u"0-Entrada"_s, "NR FISCAL", u"74002"_s, entrada, 74002, 0,
             0);
        abre("própria entrada RMR", kNfe, kPropria, u"0-Entrada"_s, "RMR", u"74002"_s, entrada, 74002, 0, 0);
        abre("modelo 3 entrada", kAvulsa, kPropria, u"0-Entrada"_s, "NR DF", u"74009"_s, entrada, 74009, 0, 0);
        // 74005 is a number that only one issuer has, so "NR DF" can open it directly. Compare the
        // row for 74003 below, which two issuers share.
        abre("terceiro NR DF de um", kNfe, kTerceiros, u""_s, "NR DF", u"74005"_s, terceiro, 74005, 1, 0);
        abre("terceiro NR FISCAL", kNfe, kTerceiros, u""_s, "NR FISCAL", u"74004"_s, terceiro, 74004, 1, 0);
        abre("terceiro chave", kNfe, kTerceiros, u""_s, "Chave Acesso", chaveT, terceiro, 74005, 1, 0);
        abre("terceiro RMR", kNfe, kTerceiros, u""_s, "RMR", u"74005"_s, terceiro, 74005, 1, 0);
        // Three different numbers lead to one own service invoice: its number 740020, its pre-note
        // 74020 and the receipt 74030. The key names the pre-note each time. The third-party rows
        // do the same with 740040, 74040 and 74050, which all end at 74040.
        abre("NFS-e própria NR NFSe", kNfse, kPropria, u""_s, "NR NFSe", u"740020"_s, nfse, 0, 0, 74020);
        abre("NFS-e própria NR PRNFSe", kNfse, kPropria, u""_s, "NR PRNFSe", u"74020"_s, nfse, 0, 0, 74020);
        abre("NFS-e própria NR RECEITA", kNfse, kPropria, u""_s, "NR RECEITA", u"74030"_s, nfse, 0, 0, 74020);
        abre("NFS-e terceiro NR NFSe", kNfse, kTerceiros, u""_s, "NR NFSe", u"740040"_s, nfseT, 0, 0, 74040);
        abre("NFS-e terceiro NR LCDF", kNfse, kTerceiros, u""_s, "NR LCDF", u"74040"_s, nfseT, 0, 0, 74040);
        abre("NFS-e terceiro NR DESPESA", kNfse, kTerceiros, u""_s, "NR DESPESA", u"74050"_s, nfseT, 0, 0, 74040);

        // The number typed is the invoice's and the numbers listed are fiscal numbers: invoice
        // number 74003 is shared by the fiscal documents 74003 and 74004. No view opens, so vista
        // is -1, but the list is filled, which neither helper can express.
        QTest::newRow("terceiro NR DF de dois") << kNfe << kTerceiros << QString() << u"NR DF"_s << u"74003"_s << -1
                                                << 0 << 0 << 0 << QStringList{u"74003"_s, u"74004"_s} << QString()
                                                << false;
        // Only "NR DF" lists a number several parties share; the other number modes
        // open the number's own document.
        abre("terceiro NR NFE de dois", kNfe, kTerceiros, u""_s, "NR NFE", u"74003"_s, terceiro, 74003, 1, 0);
        // A model no detail screen shows: found, nothing opens, nothing said.
        recusa("NFC-e", kNfce, kPropria, u""_s, "NR DF", u"74008"_s, QString(), false);

        // 74002 exists, but as an entry, and the direction is left at exit here. The direction is
        // part of the search, so the document counts as not found.
        recusa("outra direção", kNfe, kPropria, u""_s, "NR DF", u"74002"_s, kNaoLocalizado, false);
        // "NR DF" gives one answer for a reversed and for a deleted document. "NR FISCAL" below
        // tells them apart: 74006 is reported as reversed and 74007 as not found.
        recusa("estornada NR DF", kNfe, kPropria, u""_s, "NR DF", u"74006"_s, kNaoLocalizado, false);
        recusa("excluída NR DF", kNfe, kPropria, u""_s, "NR DF", u"74007"_s, kNaoLocalizado, false);
        recusa("estornada NR FISCAL", kNfe, kPropria, u""_s, "NR FISCAL", u"74006"_s,
               u"ESTA PRENOTA FISCAL FOI ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => PROCESSO ESTORNADO"_s,
               false);
        recusa("excluída NR FISCAL", kNfe, kPropria, u""_s, "NR FISCAL", u"74007"_s,
               u"Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o Numero Digitado Esta "
               "Correto "_s,
               false);
        recusa("terceiro inexistente", kNfe, kTerceiros, u""_s, "NR DF", u"99999"_s, kNaoLocalizado, false);
        recusa("chave inexistente", kNfe, kPropria, u""_s, "Chave Acesso", u"3526"_s,
               u"Na Pesquisa Realizada,Não Foi Localizado Registro(s) Com o(s) Parametro(s) Informado(s) !!!!!"_s,
               false);
        // The protocol refusals empty the number box, as does the one for a service invoice
        // without a pre-note, while the "NR DF" and "NR FISCAL" refusals leave the number standing
        // for correction. The last argument records that difference.
        recusa("RMX inexistente", kNfe, kPropria, u""_s, "RMX", u"99999"_s,
               u"RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO "
               "DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "_s,
               true);
        recusa("RMR inexistente", kNfe, kTerceiros, u""_s, "RMR", u"99999"_s, u"PROTOCOLO RMR NÃO LOCALIZADO"_s, true);
        recusa("pré-nota de serviço excluída", kNfse, kPropria, u""_s, "NR PRNFSe", u"74021"_s, kNaoLocalizado, false);
        recusa("NFS-e sem pré-nota", kNfse, kPropria, u""_s, "NR NFSe", u"99999"_s,
               u"PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO"_s, true);
    }
    void pesquisaPorNumero()
    {
        QFETCH(QString, modelo);
        QFETCH(QString, emissor);
        QFETCH(QString, direcao);
        QFETCH(QString, tipo);
        QFETCH(QString, numero);
        QFETCH(int, vista);
        QFETCH(int, nrFiscal);
        QFETCH(int, tpNF);
        QFETCH(int, servico);
        QFETCH(QStringList, listados);
        QFETCH(QString, mensagem);
        QFETCH(bool, numeroLimpo);
        TelaTeste t;
        escolherDocumento(t.tela.get(), modelo, emissor, direcao);
        // Cleared after the choices and before the search, so that the comparison below sees only
        // what the search itself said.
        Servicos::atual().mensagens.limpar();
        pesquisarNumero(t.tela.get(), tipo, numero);

        const QStringList vistas = Servicos::atual().mensagens.textos();
        // The whole list is compared: exactly the one message expected, or none at all. A second
        // message after the right one would fail.
        QCOMPARE(vistas, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        // No view covers three outcomes: a refusal, a list of several documents, and a model
        // without a detail screen. In all of them the search must stay on show.
        if (vista < 0) {
            QVERIFY(t.abertas.empty());
            QVERIFY(t->isVisible());
        } else {
            QCOMPARE(t.abertas.size(), size_t(1));
            const Aberta &a = t.abertas.front();
            QCOMPARE(int(a.vista), vista);
            QCOMPARE(a.chave.emissor, emissor == kPropria ? Emissor::Proprio : Emissor::Terceiro);
            // With 0 in the column the key must have no fiscal number at all, which is not the
            // same as a key holding the number 0.
            if (nrFiscal) {
                QCOMPARE(a.chave.nrFiscal, std::optional<qint32>(nrFiscal));
                QCOMPARE(a.chave.tpNF, std::optional<qint32>(tpNF));
            } else {
                QVERIFY(!a.chave.nrFiscal);
            }
            // One column serves both service numbers, because an absent one counts as 0: an own
            // invoice gives 74020 + 0, a third party's gives 0 + 74040, and an NF-e gives 0 + 0.
            QCOMPARE(a.chave.prNfse.value_or(0) + a.chave.nrLcdf.value_or(0), servico);
            // The search goes for good once the document's screen opens.
            QVERIFY(!t->isVisible());
        }
        // The screen may be hidden by now, but TelaTeste still owns it, so its grid can be read.
        // isTabVisible reports the tab's own setting and is not affected by the hidden window. The
        // result tab must be offered exactly when something is listed.
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), listados);
        QCOMPARE(t->TABGERAL->isTabVisible(2), !listados.isEmpty());
        if (!listados.isEmpty()) {
            QCOMPARE(t->LBLPROCESSO, u"DETALHADO+1"_s);
            QCOMPARE(t->TABGERAL->currentIndex(), 2);
            QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados %1 Items"_s.arg(listados.size()));
        }
        // A key is typed into the other box, so TXTNUMERO is empty in those rows whatever the
        // outcome and says nothing about clearing.
        if (tipo != u"Chave Acesso")
            QCOMPARE(t->TXTNUMERO->text().isEmpty(), numeroLimpo);
    }

    // A search by NF-e number finds the number, takes its lowest live document and
    // proves it live in one statement; another party's number also counts the
    // issuers that have it.
    void numeroNumaLeitura_data()
    {
        QTest::addColumn<QString>("emissor");
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("nrFiscal"); // the key handed over; 0: refused
        QTest::addColumn<qint64>("comandos");
        QTest::newRow("própria saída") << u"0"_s << 74001 << 74001 << qint64(1);
        QTest::newRow("própria estornada") << u"0"_s << 74006 << 0 << qint64(1);
        QTest::newRow("própria de outra direção") << u"0"_s << 74002 << 0 << qint64(1);
        QTest::newRow("nenhuma com o número") << u"0"_s << 99999 << 0 << qint64(1);
        QTest::newRow("terceiro de um") << u"1"_s << 74005 << 74005 << qint64(2);
    }
    void numeroNumaLeitura()
    {
        QFETCH(QString, emissor);
        QFETCH(int, numero);
        QFETCH(int, nrFiscal);
        QFETCH(qint64, comandos);
        // The search function is called without a screen, so the choices are filled in as a fresh
        // screen would hold them, apart from the issuer. The direction is given twice, as the code
        // in tpNF and as the text in direcao, and the two must agree.
        docfiscal::Escolhas e;
        e.modelo = 55;
        e.mDF = u"55"_s;
        e.emissor = emissor;
        e.tpNF = 1;
        e.direcao = u"1-Saida"_s;
        e.dataSessao = QDate(2026, 12, 19);
        e.cRSS = 1;
        docfiscal::ResultadoBusca r;
        // comandosEm counts the commands sent to the database while the lambda runs, and the
        // lambda leaves its result in r for the checks below. Only the search is inside it, so
        // nothing else is counted.
        QCOMPARE(teste::comandosEm(u"ARVENTIS"_s, [&] { r = docfiscal::buscarPorNumero(e, u"NR DF"_s, numero); }),
                 comandos);
        // Folds the result into one number: a refused search has no key and gives 0, which matches
        // the 0 in the column; a key without a fiscal number gives -1, which matches no row and
        // fails.
        QCOMPARE(r.chave ? r.chave->nrFiscal.value_or(-1) : 0, nrFiscal);
        QCOMPARE(r.desfecho, nrFiscal ? docfiscal::Desfecho::Detalhe : docfiscal::Desfecho::Recusado);
        if (!nrFiscal)
            QCOMPARE(r.aviso ? r.aviso->texto : QString(), kNaoLocalizado);
    }

    // Enter in an empty box does nothing; a row click without a number asks for it.
    void numeroVazio()
    {
        TelaTeste t;
        t->TXTNUMERO->setFocus();
        enter(t->TXTNUMERO);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        escolher(t->CMBTIPODOC, u"Chave Acesso"_s);
        QVERIFY(t->FRACHAVE_ACESSO->isVisible());
        QVERIFY(!t->TXTNUMERO->isVisible());
        // The empty key box answers Enter with a message, where the empty number box stayed
        // silent. The list is not cleared in between, so comparing it whole also proves that the
        // first Enter added nothing.
        enter(t->TXTCHAVE_PESQUISA);
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{u"INFORME A CHAVE DE ACESSO"_s});
        // Letters, commas and points never reach the boxes.
        escolher(t->CMBTIPODOC, u"NR DF"_s);
        // Of the seven keys typed, the letter, the comma and the point are dropped and the digits
        // kept, so "12a,3.4" becomes "1234". "NR DF" is chosen again first because the number box
        // is hidden while the key box is on show.
        QTest::keyClicks(t->TXTNUMERO, u"12a,3.4"_s);
        QCOMPARE(t->TXTNUMERO->text(), u"1234"_s);
    }

    // Text pasted into the number box that reads as no number names no document:
    // told not found and nothing opens, even where an NF-e, the shipping and
    // receiving protocols and service invoices are numbered 0.
    void numeroColado_data()
    {
        QTest::addColumn<QString>("direcao");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("numeroLimpo");
        QTest::newRow("NR DF") << QString() << u"NR DF"_s << kNaoLocalizado << false;
        QTest::newRow("NR FISCAL") << QString() << u"NR FISCAL"_s
                                   << u"Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o "
                                      "Numero Digitado Esta Correto "_s
                                   << false;
        QTest::newRow("RMX") << QString() << u"RMX"_s
                             << u"RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE "
                                "O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "_s
                             << true;
        QTest::newRow("RMR") << u"0-Entrada"_s << u"RMR"_s << u"PROTOCOLO RMR NÃO LOCALIZADO"_s << true;
        const QString semPrenota = u"PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO"_s;
        // For service invoices the first column does not hold a direction. "servico" stands for an
        // own invoice and "servico-terceiro" for a third party's, and the test turns them into the
        // model and issuer to choose.
        QTest::newRow("NFS-e NR NFSe") << u"servico"_s << u"NR NFSe"_s << semPrenota << true;
        QTest::newRow("NFS-e NR PRNFSe") << u"servico"_s << u"NR PRNFSe"_s << semPrenota << true;
        QTest::newRow("NFS-e NR RECEITA") << u"servico"_s << u"NR RECEITA"_s << semPrenota << true;
        QTest::newRow("NFS-e terceiro NR NFSe") << u"servico-terceiro"_s << u"NR NFSe"_s << semPrenota << true;
        QTest::newRow("NFS-e terceiro NR LCDF") << u"servico-terceiro"_s << u"NR LCDF"_s << semPrenota << true;
        QTest::newRow("NFS-e terceiro NR DESPESA") << u"servico-terceiro"_s << u"NR DESPESA"_s << semPrenota << true;
    }
    void numeroColado()
    {
        QFETCH(QString, direcao); // or the service invoice's issuer
        QFETCH(QString, tipo);
        QFETCH(QString, mensagem);
        QFETCH(bool, numeroLimpo);
        teste::BancoTeste &b = teste::BancoTeste::atual();
        // The same script runs before the rows are inserted and again at the end. The first run
        // removes what a broken run may have left, so that the rows of this test are the only ones
        // with these numbers.
        const QString limpar = u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 74090;"
                               "DELETE FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL = 74090;"
                               "DELETE FROM DEREC_RMX WHERE RMX = 0;"
                               "DELETE FROM fiscal_arqlf_arqsaida WHERE RMX = 0;"
                               "DELETE FROM DEREC_RMR WHERE RMR = 0;"
                               "DELETE FROM fiscal_arqlf_arqentrada WHERE RMR = 0;"
                               "DELETE FROM fiscal_arqlf_nfse WHERE PR_NFSe = 0;"
                               "DELETE FROM fiscal_arqlf_nfse_proprio WHERE PR_NFSe = 0;"
                               "DELETE FROM fin_receita WHERE NR_RECEITA = 0;"
                               "DELETE FROM fiscal_arqlf_nfseter_terceiro WHERE NR_LCDF = 0;"_s;
        // A conversion that fails commonly yields 0, so documents numbered 0 are put in its way:
        // own exit 74090 with invoice number 0, an RMX 0 that leads to it, an RMR 0 that leads to
        // 74002, and service records numbered 0. If unreadable text were taken as 0, one of them
        // would open and the test would fail.
        b.executarScript(u"arventis"_s,
                         limpar
                             + u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, CMZ, SPS, PRNF, "
                               "OFE, IDsitdf, tpEmis, idDest, finNFe, CNOP, vTotPROD, vTotNF, DT_EM, DT_NFE, SIT_REG) "
                               "VALUES (74090, 0, 1, 55, 1, 7403, 7403, 530, 1, 10, 1, 1, 1, 1, 5102, 5.00, 5.00, "
                               "'2026-03-15', NULL, 'E');"
                               "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES "
                               "(74090, 0, '2026-03-15', 'E');"
                               "INSERT INTO DEREC_RMX (RMX, IDtRMX, SPS, DT_EM, SIT_REG) VALUES "
                               "(0, 1, 501, '2026-03-15', 'E');"
                               "INSERT INTO fiscal_arqlf_arqsaida (RMX, NR_FISCAL, SIT_REG) VALUES (0, 74090, 'E');"
                               "INSERT INTO DEREC_RMR (RMR, IDtRMR, IDtRMERC, SPS, DT_EM, SIT_REG) VALUES "
                               "(0, 1, 1, 550, '2026-03-20', 'E');"
                               "INSERT INTO fiscal_arqlf_arqentrada (RMR, NR_FISCAL, SIT_REG) VALUES (0, 74002, 'E');"
                               "INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFat, IDF_EM, SPS, SIT_REG) VALUES "
                               "(0, 0, 0, 528, 'E');"
                               "INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) VALUES "
                               "(0, 0, '2026-03-25', 'E');"
                               "INSERT INTO fin_receita (NR_RECEITA, nFAT, SIT_REG) VALUES (0, 0, 'E');"
                               "INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_DESPESA, NR_NFSe, IDF_EM, SPS, "
                               "SIT_REG) VALUES (0, 0, '0', 1, 528, 'E');"_s);
        // The checks below return from the function when they fail; the guard runs even then. It
        // is declared after b and limpar, which it uses by reference, and before the screen, so
        // the screen is gone before the rows are deleted.
        const auto volta = qScopeGuard([&] { b.executarScript(u"arventis"_s, limpar); });
        TelaTeste t;
        // Both service values begin with "servico"; the exact comparison then picks own issue, and
        // "servico-terceiro" falls to the third party. Anything else is a real direction, possibly
        // empty, for an own NF-e.
        if (direcao.startsWith(u"servico"))
            escolherDocumento(t.tela.get(), kNfse, direcao == u"servico" ? kPropria : kTerceiros, QString());
        else
            escolherDocumento(t.tela.get(), kNfe, kPropria, direcao);
        escolher(t->CMBTIPODOC, tipo);
        Servicos::atual().mensagens.limpar();
        t->TXTNUMERO->setFocus();
        // The box drops letters that are typed, so simulated keys could not produce this text.
        // setText puts it in whole, as a paste would.
        t->TXTNUMERO->setText(u"12A"_s);
        enter(t->TXTNUMERO);
        QVERIFY(t.abertas.empty());
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{mensagem});
        QCOMPARE(t->TXTNUMERO->text().isEmpty(), numeroLimpo);
    }

    // The number box heads the window's Tab order from the start, and stays first
    // when the kind of number is chosen again.
    void numeroPrimeiroNaTabulacao()
    {
        TelaTeste t;
        // Follows the focus chain from the window and returns the first widget that can take the
        // focus itself: those with no focus policy, those that pass the focus on to a proxy and
        // those outside the window are skipped. The chain is a ring, so coming back to the window
        // means that none was found, and the result is null.
        auto primeiro = [&t] {
            QWidget *j = t.tela.get();
            for (QWidget *w = j->nextInFocusChain(); w != j; w = w->nextInFocusChain())
                if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy() && j->isAncestorOf(w))
                    return w;
            return static_cast<QWidget *>(nullptr);
        };
        QCOMPARE(primeiro(), static_cast<QWidget *>(t->TXTNUMERO));
        escolher(t->CMBTIPODOC, u"NR FISCAL"_s);
        QCOMPARE(primeiro(), static_cast<QWidget *>(t->TXTNUMERO));
    }

    // The search stands at the screen's top left corner, over an opener placed away from it.
    void abreNoCanto()
    {
        // The opener is declared before the screen so that it is destroyed after it. A Qt parent
        // deletes its children, and this child lives on the stack, so the other order would delete
        // it a second time.
        const std::unique_ptr<QWidget> abridor = teste::abridorAfastado();
        FISCAL_FRMDETALHE_DOCFISCAL t(sessao(), abridor.get());
        t.iniciar();
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QCOMPARE(teste::naTela(&t).topLeft(), QPoint(0, 0));
    }

    // A search on a model that no detail screen shows: nothing opens, every frame
    // and tab is hidden, and only the buttons stay until "&Cancelar" starts again.
    void outroModeloSoBotoes()
    {
        TelaTeste t;
        escolherDocumento(t.tela.get(), kNfce, kPropria, QString());
        // 74008 is a document that exists, so the search succeeds. What is tested is the state of
        // the screen after a find that it has no view for.
        pesquisarNumero(t.tela.get(), u"NR DF"_s, u"74008"_s);
        QVERIFY(t.abertas.empty());
        QVERIFY(t->isVisible());
        // isHidden tells that the widget itself was hidden. A check that it is not visible would
        // also pass for the panel's frames merely because their tab is not the current one, and
        // would prove nothing.
        for (QWidget *w : std::initializer_list<QWidget *>{t->FRAOPCAO, t->LBLAJUDA, t->TABGERAL, t->FRADADOS,
                                                           t->FRACHAVE_ACESSO, t->FRAFILTRAR_DETALHES,
                                                           t->PAINEL->FRARAZAO, t->PAINEL->FRAMOSTRARRS,
                                                           t->FRARESULTADO})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        for (int a = 0; a < 3; ++a)
            QVERIFY(!t->TABGERAL->isTabVisible(a));
        QVERIFY(t->BTAJUDA->isVisible() && t->BtSair->isVisible() && t->BtCancelar->isVisible());
        QTest::mouseClick(t->BtCancelar, Qt::LeftButton);
        // The state text is checked before the frames because "&Cancelar" has to restore both: the
        // starting state and the frames and tabs hidden above. The panel's frame is checked last,
        // once its tab is current.
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QVERIFY(t->TABGERAL->isVisible() && t->FRADADOS->isVisible() && t->FRAOPCAO->isVisible());
        QVERIFY(t->TABGERAL->isTabVisible(0) && t->TABGERAL->isTabVisible(1));
        t->TABGERAL->setCurrentIndex(1);
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
    }

    // A kind whose detail screen is not part of the program: the document is
    // found and keeps its key; nothing opens and the screen keeps its buttons.
    void semTelaDeDetalhe()
    {
        FISCAL_FRMDETALHE_DOCFISCAL t(sessao());
        // An empty opener stands for a kind that has no detail screen. The search runs to its end
        // and knows its document, but has nothing to call.
        t.localizarVista = [](VistaDocumento) { return AbridorVista(); };
        t.iniciar();
        t.show();
        pesquisarNumero(&t, u"NR DF"_s, u"74001"_s);
        QCOMPARE(t.LBLPROCESSO, u"DETALHAR NFe PROPRIA"_s);
        // The key stays readable in chaveEncontrada although no view took it. Together with the
        // state text, it shows that the document was found and not refused.
        QVERIFY(t.chaveEncontrada.has_value());
        QCOMPARE(t.chaveEncontrada->nrFiscal, std::optional<qint32>(74001));
        QVERIFY(t.isVisible());
        QVERIFY(!t.TABGERAL->isVisible());
        QVERIFY(t.BtCancelar->isVisible());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        QVERIFY(Servicos::atual().navegador.abertas().isEmpty());
    }

    // An own exit NF-e opens in its view, with the document found; the search goes.
    void saidaPropriaAbreSuaVista()
    {
        // The view lookup is left as the screen sets it up, so the real view opens. The screen is
        // on the heap because WA_DeleteOnClose makes it delete itself when it closes, which an
        // object on the stack must not do; the QPointer turns null when that happens.
        auto *t = new FISCAL_FRMDETALHE_DOCFISCAL(sessao());
        QPointer<FISCAL_FRMDETALHE_DOCFISCAL> busca(t);
        t->setAttribute(Qt::WA_DeleteOnClose);
        t->iniciar();
        t->show();
        pesquisarNumero(t, u"NR DF"_s, u"74001"_s);
        auto *v = qobject_cast<FISCAL_SUBFRMNFe_PROPRIO_SAIDA *>(Servicos::atual().navegador.ultima());
        QVERIFY(v);
        QCOMPARE(v->legendaDe(u"LBLNR_FISCAL"), u"74001"_s);
        QCOMPARE(v->legendaDe(u"LBLtpNF"), u"1"_s);
        QCOMPARE(v->LBLPROCESSO, u"SEL"_s);
        // Deletions asked for with deleteLater wait for an event loop, and none runs here, so they
        // are carried out by hand. The check after it accepts either a search already deleted or
        // one still there but hidden.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!busca || !busca->isVisible());
        // Deletion on closing is switched off first, so that the explicit delete alone destroys
        // the view.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        delete v;
    }

    // A search leaves no number behind: a list search after it lists every document.
    void pesquisaDepoisDoNumero()
    {
        TelaTeste t;
        escolherDocumento(t.tela.get(), kNfe, kTerceiros, QString());
        pesquisarNumero(t.tela.get(), u"NR DF"_s, u"74003"_s);
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), (QStringList{u"74003"_s, u"74004"_s}));
        // The number stays with the screen while the documents that share it are on show. The
        // search button must drop it, which the comparison with an empty Numeros proves after the
        // next search.
        QCOMPARE(t->numeros.NR_DF, std::optional<qint32>(74003));
        // The emission type and purpose preset to 1 are taken off; the search button shows.
        QTest::mouseClick(t->LBLMFORMADEEMI, Qt::LeftButton);
        QTest::mouseClick(t->LBLMFINALIDADE, Qt::LeftButton);
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // 74005 joins the two listed before. It has another invoice number and was not sent with
        // the normal emission type, so it would be missing if either the number 74003 or the
        // preset type had stayed in force.
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), (QStringList{u"74003"_s, u"74004"_s, u"74005"_s}));
        QCOMPARE(t->numeros, docfiscal::Numeros{});
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(!t->BtCancelar->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"De Um Duplo Click No Item da GRID Que Deseja Que DETALHAR "_s);
        // A row clicked opens that document by its fiscal number.
        teste::clicarLinha(t->GRIDDADOS, 3);
        // Row 0 is the heading, so row 3 is the third document, 74005. Exactly one opening also
        // shows that listing the documents opened none.
        QCOMPARE(t.abertas.size(), size_t(1));
        QCOMPARE(t.abertas.front().vista, VistaDocumento::NfeTerceiro);
        QCOMPARE(t.abertas.front().chave.nrFiscal, std::optional<qint32>(74005));
    }

    // A listed document deleted at another workstation before its row is clicked
    // opens nothing: the click looks the fiscal number up again and finds it gone.
    void linhaExcluidaEmOutraEstacao()
    {
        TelaTeste t;
        escolherDocumento(t.tela.get(), kNfe, kTerceiros, QString());
        QTest::mouseClick(t->LBLMFORMADEEMI, Qt::LeftButton);
        QTest::mouseClick(t->LBLMFINALIDADE, Qt::LeftButton);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), (QStringList{u"74003"_s, u"74004"_s, u"74005"_s}));
        // A second connection plays the other workstation: the row is marked as deleted behind the
        // screen's back, after the list was loaded.
        db::Conexao outra = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        outra.executar(u"UPDATE FISCAL_ARQLF SET SIT_REG = 'X' WHERE NR_FISCAL = 74005"_s);
        const auto voltar = qScopeGuard(
            [&outra] { outra.executar(u"UPDATE FISCAL_ARQLF SET SIT_REG = 'E' WHERE NR_FISCAL = 74005"_s); });
        Servicos::atual().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, 3);
        QCOMPARE(t.abertas.size(), size_t(0));
        QCOMPARE(Servicos::atual().mensagens.textos(),
                 QStringList{u"Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o Numero "
                             "Digitado Esta Correto "_s});
        // The list is not read again after the refusal, so the row is still there. That is why the
        // click has to look the document up anew instead of relying on what the grid shows.
        QCOMPARE(t->GRIDDADOS->texto(3, 0), u"74005"_s);
    }

    // The purpose chooses the natures offered, never the documents listed: a return
    // is listed under the normal purpose the search starts with, and under any other.
    void finalidadeNaoEstreitaALista()
    {
        TelaTeste t;
        escolherDocumento(t.tela.get(), kNfe, kTerceiros, QString());
        QCOMPARE(t->LBLFinNFe, u"1"_s);
        // The return 74005 was sent in contingency: the emission type preset to 1 goes.
        QTest::mouseClick(t->LBLMFORMADEEMI, Qt::LeftButton);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), (QStringList{u"74003"_s, u"74004"_s, u"74005"_s}));
        escolher(t->CMBFINALIDADE, u"4-DEVOLUÇÃO DE MERCADORIA"_s);
        QCOMPARE(t->LBLFinNFe, u"4"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // The same three documents come under purpose 4 as under 1. Were the purpose used as a
        // filter, the return 74005 could not appear in both lists.
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), (QStringList{u"74003"_s, u"74004"_s, u"74005"_s}));
    }

    // A listed own service invoice opens its view, with the pre-note its billing names.
    void servicoListadoAbreSuaVista()
    {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // These deletes run before the inserts, to remove leftovers, and again before the checks,
        // because a failing check would skip them if they came last.
        const QStringList limpar = {u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 74022"_s,
                                    u"DELETE FROM fatlog_fatfiscal WHERE NR_FAT = 74022"_s,
                                    u"DELETE FROM fatlog_faturamento_relfat WHERE NR_FAT = 74022"_s};
        for (const QString &sql : limpar)
            c.executar(sql);
        // The three rows form the link that the click has to follow: fiscal document 74022 belongs
        // to billing 74022, and that billing names nFat 74020. The key handed over must therefore
        // hold 74020 and not the number of the row clicked.
        c.executar(u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, DT_EM, SIT_REG) VALUES "
                   "(74022, 0, 1, 99, 1, 7403, '2024-07-22', 'E')"_s);
        c.executar(u"INSERT INTO fatlog_fatfiscal (NR_Fat, NR_FISCAL, SIT_REG) VALUES (74022, 74022, 'E')"_s);
        c.executar(u"INSERT INTO fatlog_faturamento_relfat (nFat, NR_FAT, SIT_REG) VALUES (74020, 74022, 'E')"_s);
        TelaTeste t;
        escolherDocumento(t.tela.get(), kNfse, kPropria, QString());
        t->TABGERAL->setCurrentIndex(1);
        // The day narrows the list to the row just inserted: 22072024 stands for 22/07/2024, its
        // emission date. Only the digits are typed.
        escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        t->MSKDATA->setFocus();
        QTest::keyClicks(t->MSKDATA, u"22072024"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        const QStringList listados = fiscaisDaGrade(t->GRIDDADOS);
        // The row is clicked only when the list is the one expected, since the check itself is put
        // off until the rows are deleted. With a wrong list the comparison below reports it,
        // without a click on a row that may not exist.
        if (listados == QStringList{u"74022"_s})
            teste::clicarLinha(t->GRIDDADOS, 1);
        const QStringList mensagens = Servicos::atual().mensagens.textos();
        for (const QString &sql : limpar)
            c.executar(sql);
        QCOMPARE(listados, QStringList{u"74022"_s});
        QCOMPARE(mensagens, QStringList());
        QCOMPARE(t.abertas.size(), size_t(1));
        QCOMPARE(t.abertas.front().vista, VistaDocumento::NfsePropria);
        QCOMPARE(t.abertas.front().chave.prNfse, std::optional<qint32>(74020));
    }

    // A listed received service invoice names no received invoice record: the fiscal
    // file keeps no link to it. Its row opens no view, neither the invoice opened
    // before by its number, and the user is told.
    void servicoTerceiroListadoNaoAbreOutro()
    {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        c.executar(u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 74023"_s);
        c.executar(u"INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, SPS, DT_EM, SIT_REG) "
                   "VALUES (74023, 1, 1, 99, 4, 7499, 528, '2024-07-23', 'E')"_s);
        const auto apagar = qScopeGuard([&c] { c.executar(u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL = 74023"_s); });
        TelaTeste t;
        escolherDocumento(t.tela.get(), kNfse, kTerceiros, QString());
        // A search by number first leaves the key of invoice 74040 behind. It is the wrong
        // document that the later row click could open by mistake.
        pesquisarNumero(t.tela.get(), u"NR LCDF"_s, u"74040"_s);
        QCOMPARE(t.abertas.size(), size_t(1));
        QCOMPARE(t.abertas.front().chave.nrLcdf, std::optional<qint32>(74040));
        // The search hid itself when the view opened. click() works on the button object directly
        // and needs no visible button, unlike a simulated mouse click by a user.
        t.tela->BtCancelar->click();
        // "&Cancelar" puts the model and issuer back to an own NF-e, so both are chosen again
        // before the date search.
        escolherDocumento(t.tela.get(), kNfse, kTerceiros, QString());
        t->TABGERAL->setCurrentIndex(1);
        escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        t->MSKDATA->setFocus();
        QTest::keyClicks(t->MSKDATA, u"23072024"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), QStringList{u"74023"_s});
        Servicos::atual().mensagens.limpar();
        teste::clicarLinha(t->GRIDDADOS, 1);
        // The count is still the one left by the search by number, so the click on the listed row
        // has opened nothing. The message and the unchanged row complete the refusal.
        QCOMPARE(t.abertas.size(), size_t(1));
        QCOMPARE(Servicos::atual().mensagens.textos(), QStringList{kNaoLocalizado});
        QCOMPARE(t->GRIDDADOS->texto(1, 0), u"74023"_s);
    }

    // A date typed after a search offers the search again: the list on show was
    // found with the date before.
    void dataDigitadaOfereceBusca()
    {
        TelaTeste t;
        escolherDocumento(t.tela.get(), kNfe, kTerceiros, QString());
        t->TABGERAL->setCurrentIndex(1);
        escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        t->MSKDATA->setFocus();
        QTest::keyClicks(t->MSKDATA, u"22072024"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        // With the cursor at the start, "23" changes the day of 22/07/2024. The search button must
        // come back through the typing alone, without Enter and without leaving the box.
        t->MSKDATA->setCursorPosition(0);
        QTest::keyClicks(t->MSKDATA, u"23"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // The steering choices decide where the list looks: a model, an issuer or a
    // direction chosen after a search, or an OFE type that drops the operation the
    // search read, offers the search again; a type with no operation chosen does not.
    void escolhaDepoisDaPesquisaOfereceBusca_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("oferecida");
        QTest::newRow("model") << u"CMBMODELOFISCAL"_s << true;
        QTest::newRow("issuer") << u"CMBIDENTIFICAO_EMISSOR"_s << true;
        QTest::newRow("direction") << u"CMBTIPO_NF"_s << true;
        QTest::newRow("OFE type dropping the operation") << u"OFE"_s << true;
        QTest::newRow("OFE type, no operation") << u"CMBTIPO_OPFE"_s << false;
    }
    void escolhaDepoisDaPesquisaOfereceBusca()
    {
        QFETCH(QString, acao);
        QFETCH(bool, oferecida);
        TelaTeste t;
        // A fresh screen does not offer the search, so a destination is chosen first to bring the
        // button up. It has no part in the outcomes compared.
        escolher(t->CMBDESTINO_OPERACAO, u"2-OPERAÇÃO INTERESTADUAL"_s);
        if (acao == u"OFE") {
            // Only this case has an operation in force when the search runs. Choosing the type
            // again below empties the operation, so the list on show no longer matches the
            // choices. Without an operation, the same choice takes nothing away from the search.
            escolher(t->CMBTIPO_OPFE, u"ENTRADAS"_s);
            escolher(t->CMBOPERACAO_ESPECIFICA, u"COMPRA"_s);
        }
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        Servicos::atual().mensagens.limpar();
        if (acao == u"CMBMODELOFISCAL")
            escolher(t->CMBMODELOFISCAL, kNfse);
        else if (acao == u"CMBIDENTIFICAO_EMISSOR")
            escolher(t->CMBIDENTIFICAO_EMISSOR, kTerceiros);
        else if (acao == u"CMBTIPO_NF")
            escolher(t->CMBTIPO_NF, u"0-Entrada"_s);
        else
            escolher(t->CMBTIPO_OPFE, u"ENTRADAS"_s);
        QCOMPARE(t->BTPESQUISAR->isVisible(), oferecida);
    }

    // "&Cancelar" shows once the screen left its start or a party was chosen;
    // a list, of a search or of the documents sharing a number, leaves it as it was.
    void cancelarVisivel_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<bool>("visivel");
        QTest::newRow("início") << u"inicio"_s << false;
        QTest::newRow("lista pesquisada") << u"lista"_s << false;
        QTest::newRow("vários com o número") << u"varios"_s << false;
        QTest::newRow("razão social escolhida") << u"parte"_s << true;
        QTest::newRow("documento sem tela de detalhe") << u"semDetalhe"_s << true;
    }
    void cancelarVisivel()
    {
        QFETCH(QString, acao);
        QFETCH(bool, visivel);
        TelaTeste t;
        // Replacing the lookup after the screen has opened is enough here, because it is asked
        // when a document is found and not at the start.
        if (acao == u"semDetalhe")
            t->localizarVista = [](VistaDocumento) { return AbridorVista(); };
        if (acao == u"lista") {
            // The caption of a filter turns that filter off. No destination is chosen at the
            // start, so this click changes no choice and serves only to bring up the search
            // button.
            QTest::mouseClick(t->LBLMDESTOP, Qt::LeftButton);
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
            QVERIFY(t->TABGERAL->isTabVisible(2));
        } else if (acao == u"varios") {
            escolherDocumento(t.tela.get(), kNfe, kTerceiros, QString());
            pesquisarNumero(t.tela.get(), u"NR DF"_s, u"74003"_s);
            QCOMPARE(t->LBLPROCESSO, u"DETALHADO+1"_s);
        } else if (acao == u"parte") {
            t->TABGERAL->setCurrentIndex(1);
            escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE AVULSO TESTE"_s);
        } else if (acao == u"semDetalhe") {
            pesquisarNumero(t.tela.get(), u"NR DF"_s, u"74001"_s);
            QCOMPARE(t->LBLPROCESSO, u"DETALHAR NFe PROPRIA"_s);
        }
        QCOMPARE(t->BtCancelar->isVisible(), visivel);
    }

    // "&Cancelar" starts afresh: no number, no filter, no party.
    void cancelarLimpa()
    {
        TelaTeste t;
        escolherDocumento(t.tela.get(), kNfe, kTerceiros, QString());
        pesquisarNumero(t.tela.get(), u"NR DF"_s, u"74003"_s);
        escolher(t->CMBSITUACAO_DF, u"DOCUMENTO CANCELADO"_s);
        QCOMPARE(t->LBLIDsitDF, u"3"_s);
        // The party chosen shows the button.
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"FORNECEDOR UM TESTE"_s);
        QVERIFY(t->BtCancelar->isVisible());
        QTest::mouseClick(t->BtCancelar, Qt::LeftButton);
        // An empty Numeros means that no number is left over. The status is checked twice because
        // the code in LBLIDsitDF and the item shown in the list are kept apart: one could be
        // cleared and the other forgotten.
        QCOMPARE(t->numeros, docfiscal::Numeros{});
        QVERIFY(t->LBLIDsitDF.isEmpty());
        QCOMPARE(t->CMBSITUACAO_DF->currentIndex(), -1);
        QCOMPARE(t->CMBIDENTIFICAO_EMISSOR->currentText(), kPropria);
        QVERIFY(!t->TABGERAL->isTabVisible(2));
        QVERIFY(t->TXTNUMERO->text().isEmpty());
        QVERIFY(!t->BtCancelar->isVisible());
    }

    // "&Cancelar" after a choice on either tab puts every list back at its start
    // values, and a number typed next searches from there.
    void cancelarRepoeEscolhas_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::newRow("chave de acesso") << u"chave"_s;
        QTest::newRow("entrada") << u"entrada"_s;
        QTest::newRow("terceiros") << u"terceiros"_s;
        QTest::newRow("NFS-e") << u"nfse"_s;
        QTest::newRow("ordem esvaziada") << u"ordem"_s;
        QTest::newRow("tipo de OFE") << u"ofe"_s;
    }
    void cancelarRepoeEscolhas()
    {
        QFETCH(QString, acao);
        TelaTeste t;
        if (acao == u"chave") {
            escolher(t->CMBTIPODOC, u"Chave Acesso"_s);
            QVERIFY(t->FRACHAVE_ACESSO->isVisible());
            t->TXTCHAVE_PESQUISA->setFocus();
            QTest::keyClicks(t->TXTCHAVE_PESQUISA, u"3519"_s);
        } else if (acao == u"entrada") {
            escolher(t->CMBTIPO_NF, u"0-Entrada"_s);
            QCOMPARE(t->LBLtpNF, u"0"_s);
        } else if (acao == u"terceiros") {
            escolherDocumento(t.tela.get(), kNfe, kTerceiros, QString());
            QCOMPARE(t->LBLIDF_EM, u"1"_s);
        } else if (acao == u"nfse") {
            escolherDocumento(t.tela.get(), kNfse, kPropria, QString());
            QCOMPARE(t->LBLIDmDF, u"99"_s);
        } else if (acao == u"ordem") {
            t->TABGERAL->setCurrentIndex(1);
            QTest::mouseClick(t->LBLMORDENAR, Qt::LeftButton);
            QVERIFY(t->CMBORDENAR->currentText().isEmpty());
            // Emptying the sort order does not offer a search: the order is a matter of how a list
            // is shown, and no filter has been changed.
            QVERIFY(!t->BTPESQUISAR->isVisible());
        } else if (acao == u"ofe") {
            t->TABGERAL->setCurrentIndex(1);
            QVERIFY(t->CMBTIPO_OPFE->count() > 1);
            escolher(t->CMBTIPO_OPFE, t->CMBTIPO_OPFE->itemText(0));
        }
        // The party chosen offers "&Cancelar".
        t->TABGERAL->setCurrentIndex(1);
        // The names on offer follow the issuer: a third party brings up suppliers, own issue
        // brings up clients. The party has to be one that the current list contains.
        escolher(t->PAINEL->CMBRAZAOSOCIAL,
                 acao == u"terceiros" ? u"FORNECEDOR UM TESTE"_s : u"CLIENTE AVULSO TESTE"_s);
        QVERIFY(t->BtCancelar->isVisible());
        QTest::mouseClick(t->BtCancelar, Qt::LeftButton);
        // From here on, shown texts and the codes behind them are checked in pairs, such as
        // "1-Saida" with LBLtpNF 1. A list that looks reset while its code kept the old choice
        // would search in the wrong place.
        QCOMPARE(t->LBLPROCESSO, u"INFORMAR"_s);
        QCOMPARE(t->CMBMODELOFISCAL->currentText(), kNfe);
        QCOMPARE(t->LBLIDmDF, u"55"_s);
        QCOMPARE(t->CMBIDENTIFICAO_EMISSOR->currentText(), kPropria);
        QCOMPARE(t->LBLIDF_EM, u"0"_s);
        QCOMPARE(t->CMBTIPO_NF->currentText(), u"1-Saida"_s);
        QCOMPARE(t->LBLtpNF, u"1"_s);
        QVERIFY(t->CMBTIPO_NF->isVisible());
        QCOMPARE(t->CMBTIPODOC->currentText(), u"NR DF"_s);
        QStringList tipos;
        for (int i = 0; i < t->CMBTIPODOC->count(); ++i)
            tipos << t->CMBTIPODOC->itemText(i);
        QCOMPARE(tipos, (QStringList{u"Chave Acesso"_s, u"NR DF"_s, u"NR NFS"_s, u"NR FISCAL"_s, u"RMX"_s}));
        QVERIFY(!t->FRACHAVE_ACESSO->isVisible());
        QVERIFY(t->TXTCHAVE_PESQUISA->text().isEmpty());
        QVERIFY(t->TXTNUMERO->text().isEmpty());
        QCOMPARE(t->CMBORDENAR->currentText(), u"Nr Nota Fiscal"_s);
        QCOMPARE(t->CMBTIPO_OPFE->currentText(), u"TODOS"_s);
        QCOMPARE(t->LBLtpEmis, u"1"_s);
        QCOMPARE(t->LBLFinNFe, u"1"_s);
        QCOMPARE(t->TABGERAL->currentIndex(), 0);
        QVERIFY(t->TABGERAL->isTabVisible(1));
        QVERIFY(!t->TABGERAL->isTabVisible(2));
        QVERIFY(!t->BtCancelar->isVisible());
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QVERIFY(t->TXTNUMERO->hasFocus());
        // The next number searches the own outgoing NF-e again.
        pesquisarNumero(t.tela.get(), u"NR DF"_s, u"74001"_s);
        QCOMPARE(t->LBLPROCESSO, u"DETALHAR NFe PROPRIA"_s);
        // The search succeeds only if the issuer, direction and model codes are back as well,
        // since 74001 is an own outgoing NF-e. One opening in total also shows that the steps
        // before it opened nothing.
        QCOMPARE(t.abertas.size(), size_t(1));
    }

    // The filters hold the codes of their choices; a caption click turns one off.
    void filtrosDeAtributo()
    {
        TelaTeste t;
        QVERIFY(!t->BTPESQUISAR->isVisible());
        escolher(t->CMBDESTINO_OPERACAO, u"2-OPERAÇÃO INTERESTADUAL"_s);
        QCOMPARE(t->LBLidDest, u"2"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
        escolher(t->CMBNATUREZA_OPERACAO, u"REMESSA PARA CONSERTO"_s);
        // The nature is chosen by its text and held as its code. With the interstate destination
        // chosen before, it narrows the list to 74010, so both filters apply together.
        QCOMPARE(t->LBLCNOP->text(), u"5915"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), QStringList{u"74010"_s});
        // The nature's code stays when its list is refilled by another purpose.
        escolher(t->CMBFINALIDADE, u"4-DEVOLUÇÃO DE MERCADORIA"_s);
        QCOMPARE(t->LBLFinNFe, u"4"_s);
        // Refilling the list leaves no nature selected while the code 5915 remains. The caption
        // click below is what removes the code, so the list showing nothing does not mean that the
        // filter is off.
        QCOMPARE(t->CMBNATUREZA_OPERACAO->currentIndex(), -1);
        QCOMPARE(t->LBLCNOP->text(), u"5915"_s);
        QTest::mouseClick(t->LBLMNATUREZAOP, Qt::LeftButton);
        QVERIFY(t->LBLCNOP->text().isEmpty());
        // The status caption turns its filter off and offers the search again: the
        // list on show was narrowed by the status.
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        Servicos::atual().mensagens.limpar();
        escolher(t->CMBSTATUS_ARVENTIS, u"EMITIDA"_s);
        QCOMPARE(t->LBLSPS, u"530"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->LBLMSTATUS, Qt::LeftButton);
        QVERIFY(t->LBLSPS.isEmpty());
        QVERIFY(t->BTPESQUISAR->isVisible());
        // An OFE type narrows the operations; its caption keeps the type.
        escolher(t->CMBTIPO_OPFE, u"ENTRADAS"_s);
        QCOMPARE(t->LBLIDtOFE, u"2"_s);
        // Type 2 has a single operation in the seeded data. A count of 1 therefore shows that the
        // list was refilled for the type and does not offer those of the other types.
        QCOMPARE(t->CMBOPERACAO_ESPECIFICA->count(), 1);
        escolher(t->CMBOPERACAO_ESPECIFICA, u"COMPRA"_s);
        QCOMPARE(t->LBLOFE, u"20"_s);
        // A type chosen again refills the operations, none shown: the hidden code goes too.
        escolher(t->CMBTIPO_OPFE, u"ENTRADAS"_s);
        QCOMPARE(t->CMBOPERACAO_ESPECIFICA->currentText(), QString());
        QVERIFY(t->LBLOFE.isEmpty());
        escolher(t->CMBOPERACAO_ESPECIFICA, u"COMPRA"_s);
        QCOMPARE(t->LBLOFE, u"20"_s);
        QTest::mouseClick(t->LBLMOFE, Qt::LeftButton);
        QVERIFY(t->LBLOFE.isEmpty());
        // The caption empties the operation's code and the item shown in the type list, but the
        // type's code 2 stays. List and code part here too, so read the code to know which type is
        // held.
        QCOMPARE(t->LBLIDtOFE, u"2"_s);
        QCOMPARE(t->CMBTIPO_OPFE->currentIndex(), -1);
    }

    // An operation text two OFE types share: the operation picked from the list of
    // the type chosen narrows by that type's operation, not the other type's.
    void operacaoDoTipoEscolhido()
    {
        teste::BancoTeste &b = teste::BancoTeste::atual();
        const QString limpar = u"DELETE FROM fiscalztr_ofe WHERE OFE IN (30, 31);"_s;
        // Both rows carry the same text: 30 belongs to type 1, which the list shows as "SAIDAS",
        // and 31 to type 2, "ENTRADAS". A lookup by the text alone could not tell them apart, so
        // the checks below fail unless the type takes part.
        b.executarScript(u"arventis"_s, limpar
                                            + u"INSERT INTO fiscalztr_ofe (OFE, OPERACAO_ESPECIFICA, IDtOFE, SIT_REG) "
                                              "VALUES (30, 'DEVOLUÇÃO', 1, 'E'), (31, 'DEVOLUÇÃO', 2, 'E')"_s);
        const auto depois = qScopeGuard([&] { b.executarScript(u"arventis"_s, limpar); });
        TelaTeste t;
        escolher(t->CMBTIPO_OPFE, u"ENTRADAS"_s);
        escolher(t->CMBOPERACAO_ESPECIFICA, u"DEVOLUÇÃO"_s);
        QCOMPARE(t->LBLOFE, u"31"_s);
        escolher(t->CMBTIPO_OPFE, u"SAIDAS"_s);
        escolher(t->CMBOPERACAO_ESPECIFICA, u"DEVOLUÇÃO"_s);
        QCOMPARE(t->LBLOFE, u"30"_s);
        // The type given up by its caption leaves its operations in sight: one picked
        // from them is still that type's.
        escolher(t->CMBTIPO_OPFE, u"ENTRADAS"_s);
        QTest::mouseClick(t->LBLMTIPOOFE, Qt::LeftButton);
        QVERIFY(t->LBLIDtOFE.isEmpty());
        escolher(t->CMBOPERACAO_ESPECIFICA, u"DEVOLUÇÃO"_s);
        QCOMPARE(t->LBLOFE, u"31"_s);
    }

    // The direction and the issuer reshape the kinds of number.
    void escolhasRemodelam()
    {
        TelaTeste t;
        escolher(t->CMBTIPODOC, u"Chave Acesso"_s);
        escolher(t->CMBTIPO_NF, u"0-Entrada"_s);
        QCOMPARE(t->LBLtpNF, u"0"_s);
        // Entries offer three kinds, with RMR last and no access key. The kind chosen before is
        // gone from the list, so the selection falls back to "NR DF" and the number box takes the
        // place of the key box.
        QCOMPARE(t->CMBTIPODOC->count(), 3);
        QCOMPARE(t->CMBTIPODOC->itemText(2), u"RMR"_s);
        QCOMPARE(t->CMBTIPODOC->currentText(), u"NR DF"_s);
        QVERIFY(!t->FRACHAVE_ACESSO->isVisible());
        QVERIFY(t->TXTNUMERO->isVisible());
        escolher(t->CMBIDENTIFICAO_EMISSOR, kTerceiros);
        // A third party's document is searched as an exit: the code goes from 0 back to 1 and the
        // direction list is locked, so the user cannot change it.
        QCOMPARE(t->LBLtpNF, u"1"_s);
        QVERIFY(!t->CMBTIPO_NF->isEnabled());
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"FORNECEDOR"_s);
        QCOMPARE(t->CMBTIPODOC->itemText(1), u"NR NFE"_s);
        escolher(t->CMBMODELOFISCAL, kNfse);
        QVERIFY(!t->CMBTIPO_NF->isVisible());
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->count(), 2);
        QCOMPARE(t->PAINEL->CMBTIPORAZAO->currentText(), u"P.SERVIÇO"_s);
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->itemText(0), u"PRESTADOR TESTE"_s);
        QCOMPARE(t->CMBTIPODOC->currentText(), u"NR NFSe"_s);
        // A model without a detail screen leaves the rest as it was and the screen usable.
        escolher(t->CMBMODELOFISCAL, kNfce);
        // The model's code moves on to 65 while the kinds of number remain those of the service
        // invoice. The code and the kinds on offer do not match in this state, and the screen must
        // bear it without a message.
        QCOMPARE(t->LBLIDmDF, u"65"_s);
        QCOMPARE(t->CMBTIPODOC->currentText(), u"NR NFSe"_s);
        QVERIFY(t->TABGERAL->isVisible());
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
    }

    // The issuer's handler run by the model's choice fails under its own tag and
    // name, not the model's.
    void falhaDoEmissorPeloModelo()
    {
        TelaTeste t;
        teste::limparRegistroErros();
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Taking the issuers' table away makes the issuer's handler fail on demand. This is done
        // once the screen is open, so that the failure comes from the choice of a model and not
        // from the opening.
        c.executar(u"RENAME TABLE fiscalztr_idf_em TO tst_fora_idf_em"_s);
        escolher(t->CMBMODELOFISCAL, kAvulsa);
        // The table is put back straight after the choice and before the first check, since a
        // failing check would leave the other tests without it.
        c.executar(u"RENAME TABLE tst_fora_idf_em TO fiscalztr_idf_em"_s);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"T-0166-05164"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"CMBIDENTIFICAO_EMISSOR_Click"_s);
        // The model's own code was already set to 3 when the issuer's handler failed, which shows
        // that the failure came after that step.
        QCOMPARE(t->LBLIDmDF, u"3"_s);
    }

    // The party pick-list: a branch confirmed on the picker, the picker cancelled,
    // then a party that is no head office.
    void listaDePartes()
    {
        TelaTeste t;
        t->TABGERAL->setCurrentIndex(1);
        QCOMPARE(t->PAINEL->CMBRAZAOSOCIAL->count(), 2); // the branch is not listed
        // Registers the function that answers the next dialog in place of the user, so it must be
        // called before the choice that opens the picker. For any other dialog it returns -1 and
        // presses nothing.
        auto escolhaNoSeletor = [](bool confirmar) {
            Servicos::atual().navegador.aoAbrir([confirmar](QDialog *d) {
                auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
                if (!f)
                    return -1;
                if (!confirmar) {
                    f->BtCancela->click();
                    return d->result();
                }
                f->OPTFILIAL->click();
                const int i = f->CMBRAZAO->findText(u"FILIAL TESTE"_s);
                f->CMBRAZAO->setCurrentIndex(i);
                // Setting the index from code does not send activated, which QComboBox keeps for
                // choices made by the user. It is sent by hand so that whatever listens for the
                // user's choice runs.
                Q_EMIT f->CMBRAZAO->activated(i);
                f->BtConfirma->click();
                return d->result();
            });
        };
        escolhaNoSeletor(true);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE MATRIZ TESTE"_s);
        QCOMPARE(Servicos::atual().navegador.abertas().size(), 1);
        QCOMPARE(t->PAINEL->parte.CRS, u"7402"_s);
        QCOMPARE(t->PAINEL->parte.tipoEscolha, u"FILIAL"_s);
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->text(), u"FILIAL TESTE"_s);
        QVERIFY(t->PAINEL->FRAMOSTRARRS->isVisible());
        QVERIFY(!t->PAINEL->FRARAZAO->isVisible());
        // The chosen party shows by its name alone, with the hint that a click gives it up.
        QVERIFY(t->PAINEL->LBLRAZAOSOCIAL->isVisible());
        QVERIFY(!t->PAINEL->LBLTIPORAZAO->isVisible());
        QCOMPARE(t->PAINEL->LBLRAZAOSOCIAL->toolTip(), u"RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"_s);
        QVERIFY(t->BtCancelar->isVisible());
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // The head office was chosen in the list but the branch 7402 confirmed in the picker, so
        // only the branch's document is listed. matrizEFiliais shows the head office's own, 74011,
        // beside it.
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), QStringList{u"74010"_s});

        // Back to the list, the head office again, the picker cancelled.
        t->TABGERAL->setCurrentIndex(1);
        QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        escolhaNoSeletor(false);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE MATRIZ TESTE"_s);
        QVERIFY(t->PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty());
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QVERIFY(t->PAINEL->parte.CMZ.isEmpty());
        QVERIFY(t->PAINEL->FRARAZAO->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // All three documents come back, 74001 of another client among them. That shows the
        // cancelled picker left no party behind, neither the head office nor the branch chosen
        // earlier.
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), (QStringList{u"74001"_s, u"74010"_s, u"74011"_s}));

        // A plain party: no picker, and nothing of the branch choice left.
        t->TABGERAL->setCurrentIndex(1);
        // The number of dialogs opened so far is kept, because the two pickers above are still
        // counted. The same number after the choice means that this party opened none.
        const qsizetype abertas = Servicos::atual().navegador.abertas().size();
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE AVULSO TESTE"_s);
        QCOMPARE(Servicos::atual().navegador.abertas().size(), abertas);
        QCOMPARE(t->PAINEL->parte.CRS, u"7403"_s);
        QVERIFY(t->PAINEL->parte.tipoEscolha.isEmpty());
        // A party without branches is its own head office here: CMZ and CRS both hold 7403, and
        // the kind of choice is empty.
        QCOMPARE(t->PAINEL->parte.CMZ, u"7403"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), QStringList{u"74001"_s});
    }

    // Going back to the pick-list, by the chosen name or by the type's caption, runs
    // the name's clearing: a failing refill of the names is recorded under its tag.
    void voltaALista_data()
    {
        QTest::addColumn<bool>("pelaLegenda");
        QTest::newRow("name") << false;
        QTest::newRow("type caption") << true;
    }
    void voltaALista()
    {
        QFETCH(bool, pelaLegenda);
        TelaTeste t;
        t->TABGERAL->setCurrentIndex(1);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE AVULSO TESTE"_s);
        // The type's caption is on the pick-list, which is hidden while a chosen name is on show.
        // This case therefore first goes back to the list by the name, with the table still in
        // place, and the next line makes sure that this went well.
        if (pelaLegenda)
            QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        QVERIFY(!Servicos::atual().encerramento.encerrada());
        teste::limparRegistroErros();
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // The names are refilled from this table, so renaming it makes the refill fail. Both ways
        // back must then record the same tag and the same handler name, because both run the same
        // clearing.
        c.executar(u"RENAME TABLE SIS_RS_CLIENTE TO tst_clientes_fora"_s);
        QTest::mouseClick(pelaLegenda ? t->PAINEL->LBLMTIPORAZAO : t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        c.executar(u"RENAME TABLE tst_clientes_fora TO SIS_RS_CLIENTE"_s);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"F-0248-00530"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"LBLRAZAOSOCIAL_Click"_s);
    }

    // Giving up the party a search was narrowed by, by its name or by the type's
    // caption, offers the search again: without it no list without the party
    // could be asked for.
    void parteLargadaOfereceBusca_data()
    {
        QTest::addColumn<bool>("pelaLegenda");
        QTest::newRow("name") << false;
        QTest::newRow("type caption") << true;
    }
    void parteLargadaOfereceBusca()
    {
        QFETCH(bool, pelaLegenda);
        TelaTeste t;
        t->TABGERAL->setCurrentIndex(1);
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE AVULSO TESTE"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY(!t->BTPESQUISAR->isVisible());
        if (pelaLegenda) {
            // Giving up the name brings the pick-list back and offers the search, so a second
            // search is run to hide the button again. Only then can its return be put down to the
            // caption click that follows.
            QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
            QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
            QVERIFY(!t->BTPESQUISAR->isVisible());
            QTest::mouseClick(t->PAINEL->LBLMTIPORAZAO, Qt::LeftButton);
        } else {
            QTest::mouseClick(t->PAINEL->LBLRAZAOSOCIAL, Qt::LeftButton);
        }
        QVERIFY(t->PAINEL->parte.CRS.isEmpty());
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // The head office with its branches lists the documents of all of them.
    void matrizEFiliais()
    {
        TelaTeste t;
        // The answer to the picker is registered before the party is chosen, because the choice
        // opens the dialog. It asks for the head office together with its branches.
        Servicos::atual().navegador.aoAbrir([](QDialog *d) {
            auto *f = qobject_cast<partes::SIS_SUBFRMFILIAL *>(d);
            f->OPTMATRIZFILIAL->click();
            f->BtConfirma->click();
            return d->result();
        });
        escolher(t->PAINEL->CMBRAZAOSOCIAL, u"CLIENTE MATRIZ TESTE"_s);
        QCOMPARE(t->PAINEL->parte.tipoEscolha, u"MATRIZ + FILIAL"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // 74010 is the branch's document and 74011 the head office's. 74001 belongs to a client
        // outside the group and stays out.
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), (QStringList{u"74010"_s, u"74011"_s}));
    }

    // The date block: a kind's boxes, the checks of the search, the period.
    void filtroDeData_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QStringList>("listados");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("DIA/MES/ANO") << u"DIA/MES/ANO"_s << u"15032026"_s << QString() << QString()
                                     << QStringList{u"74001"_s} << QString();
        // The digits fill month and year: 012026 stands for 01/2026. The day is left open, so both
        // January documents are listed.
        QTest::newRow("MES/ANO") << u"MES/ANO"_s << u"012026"_s << QString() << QString()
                                 << QStringList{u"74010"_s, u"74011"_s} << QString();
        QTest::newRow("DIA/ANO em branco") << u"DIA/ANO"_s << QString() << QString() << QString() << QStringList()
                                           << u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s;
        QTest::newRow("DIA/MES em branco") << u"DIA/MES"_s << QString() << QString() << QString() << QStringList()
                                           << u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"_s;
        // Only the end of the period is missing, so the message must name the end and not the
        // period as a whole.
        QTest::newRow("PERIODO sem fim") << u"PERIODO"_s << QString() << u"01012026"_s << QString() << QStringList()
                                         << u"FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"_s;
        // The period includes its last day: 74001 is dated 15/03/2026, the day given as the end,
        // and it must be listed.
        QTest::newRow("PERIODO") << u"PERIODO"_s << QString() << u"01012026"_s << u"15032026"_s
                                 << QStringList{u"74001"_s, u"74010"_s, u"74011"_s} << QString();
    }
    void filtroDeData()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, data);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QStringList, listados);
        QFETCH(QString, mensagem);
        TelaTeste t;
        t->TABGERAL->setCurrentIndex(1);
        escolher(t->CMBDATA, tipo);
        QVERIFY(t->BTPESQUISAR->isVisible());
        // A period needs two boxes, so the single date box gives way to the start and end boxes;
        // the other kinds use the single one.
        QCOMPARE(t->MSKDATA->isVisible(), tipo != u"PERIODO");
        QCOMPARE(t->MSKDATAINICIO->isVisible(), tipo == u"PERIODO");
        // The kind chosen puts the cursor in its (first) box, ready for the digits.
        if (!data.isEmpty()) {
            QVERIFY(t->MSKDATA->hasFocus());
            QTest::keyClicks(t->MSKDATA, data);
        }
        if (!inicio.isEmpty()) {
            QVERIFY(t->MSKDATAINICIO->hasFocus());
            QTest::keyClicks(t->MSKDATAINICIO, inicio);
            // Enter in the start box moves the cursor to the end box, so the end date below can be
            // typed without setting the focus.
            enter(t->MSKDATAINICIO);
            QVERIFY(t->MSKDATAFIM->hasFocus());
        }
        if (!fim.isEmpty())
            QTest::keyClicks(t->MSKDATAFIM, fim);
        Servicos::atual().mensagens.limpar();
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(Servicos::atual().mensagens.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), listados);
        // A refused check loads nothing and leaves the search button up.
        QCOMPARE(t->BTPESQUISAR->isVisible(), !mensagem.isEmpty());
    }

    // No document: the user is told, and the result tab stays away.
    void nadaListado()
    {
        TelaTeste t;
        // The seeded document of this model, 74009, is an entry, and the screen starts at exits,
        // so the search finds nothing.
        escolher(t->CMBMODELOFISCAL, kAvulsa);
        QTest::mouseClick(t->LBLMDESTOP, Qt::LeftButton);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        const auto &vistas = Servicos::atual().mensagens.vistas();
        QCOMPARE(vistas.size(), size_t(1));
        QCOMPARE(vistas.front().texto, u"Não ocorreu Seleção de Dados !"_s);
        QCOMPARE(vistas.front().titulo, u"ATENÇÃO"_s);
        QCOMPARE(vistas.front().icone, ui::Mensagens::Icone::Alerta);
        QVERIFY(!t->TABGERAL->isTabVisible(2));
    }

    // A failure inside the date check is recorded under the check's own tag, and the
    // search goes no further: the search button stays.
    void falhaNaChecagemDeDatas()
    {
        TelaTeste t;
        t->TABGERAL->setCurrentIndex(1);
        escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        // Typed without the box's focus: leaving it would check the date first.
        t->MSKDATA->setText(u"10/02/2025"_s);
        t->BTPESQUISAR->setFocus();
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // The date check reads this table, so renaming it makes the check itself fail. The date is
        // already in its box and the focus elsewhere by now, which leaves the search button as the
        // one that starts the check.
        c.executar(u"RENAME TABLE ARVENTIS_ANOS TO tst_fora_ARVENTIS_ANOS"_s);
        // Puts the table back and clears the shutdown flag that the provoked failure raises. As a
        // guard it runs even when one of the checks below ends the test early.
        const auto voltar = qScopeGuard([&c] {
            c.executar(u"RENAME TABLE tst_fora_ARVENTIS_ANOS TO ARVENTIS_ANOS"_s);
            Servicos::atual().encerramento.limpar();
        });
        teste::limparRegistroErros();
        QVERIFY(t->BTPESQUISAR->isVisible());
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r[0].texto(u"COD_ERRO"), u"F-0248-00550"_s);
        QCOMPARE(r[0].texto(u"ERRO"), u"CONSISTE_TEMPO"_s);
        QVERIFY(t->BTPESQUISAR->isVisible());
    }

    // Every match is listed: no row limit.
    void semLimiteDeLinhas()
    {
        db::Conexao c = db::ABRIR_CONEXAO(u"ARVENTIS"_s);
        // Counting from 0 to 2000 gives 2001 documents, numbered 77000 to 79000, all on one day of
        // their own. The recursion limit is raised for this statement alone, since the count takes
        // more steps than the server may allow.
        c.executar(u"SET STATEMENT max_recursive_iterations = 10000 FOR INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNf, IDmDF, IDtRS, CRS, tpEmis, finNFe, DT_EM, SIT_REG) "
                   "WITH RECURSIVE n (i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                   "SELECT 77000 + i, 0, 1, 55, 1, 7403, 1, 1, '2025-02-10', 'E' FROM n"_s);
        TelaTeste t;
        t->TABGERAL->setCurrentIndex(1);
        escolher(t->CMBDATA, u"DIA/MES/ANO"_s);
        t->MSKDATA->setFocus();
        QTest::keyClicks(t->MSKDATA, u"10022025"_s);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // The grid already holds its rows, so the documents can go before the checks. A failing
        // check would otherwise leave 2001 extra documents to the other tests.
        c.executar(u"DELETE FROM FISCAL_ARQLF WHERE NR_FISCAL BETWEEN 77000 AND 79999"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2001);
        QCOMPARE(t->LBLITENSELECIONADOS->text(), u"Foram Selecionados 2001 Items"_s);
        QVERIFY(Servicos::atual().mensagens.vistas().empty());
        teste::retratar(*t.tela, u"docfiscal_resultado"_s);
    }

    // The list's columns: fifteen headed for model 55, twelve for the others.
    void colunasDaLista()
    {
        TelaTeste t;
        QTest::mouseClick(t->LBLMDESTOP, Qt::LeftButton);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        QCOMPARE(t->GRIDDADOS->colunas(), 15);
        QCOMPARE(t->GRIDDADOS->texto(0, 14), u"TIPO EMISSAO DOCFISCAL"_s);
        // Cells are compared as the user sees them: the invoice number is padded to nine digits,
        // 74001 as 000074001, and the amounts use a point for thousands and a comma for decimals.
        QCOMPARE(t->GRIDDADOS->textosLinha(1),
                 (QStringList{u"74001"_s, u"15/03/2026"_s, u"CLIENTE"_s, u"CLIENTE AVULSO TESTE"_s, u"000074001"_s,
                              u"15/03/2026"_s, u"VENDA DE MERCADORIA"_s, u"1.000,00"_s, u"1.100,50"_s, u"VENDA"_s,
                              u"VENDA"_s, u"1-OPERAÇÃO INTERNA"_s, u"DOCUMENTO REGULAR"_s, u"1-NF-E NORMAL"_s,
                              u"1-EMISSÃO NORMAL"_s}));
        escolher(t->CMBMODELOFISCAL, kNfce);
        QTest::mouseClick(t->LBLMDESTOP, Qt::LeftButton);
        QTest::mouseClick(t->BTPESQUISAR, Qt::LeftButton);
        // The grid keeps fifteen columns for this model, but the headings stop at column 11, the
        // twelfth; the last three are blank. In the document's row, column 11 is empty as well
        // although it has a heading.
        QCOMPARE(t->GRIDDADOS->colunas(), 15);
        QCOMPARE(t->GRIDDADOS->texto(0, 11), u"Destino Operação"_s);
        QVERIFY(t->GRIDDADOS->texto(0, 12).isEmpty());
        QCOMPARE(fiscaisDaGrade(t->GRIDDADOS), QStringList{u"74008"_s});
        for (int c = 11; c < 15; ++c)
            QVERIFY(t->GRIDDADOS->texto(1, c).isEmpty());
    }

    // "AJUDA" opens the help window with nothing of the screen's own: it gets the
    // last title handed over in the run, which stays the last one.
    void ajuda_data() { teste::linhasDoUltimoTitulo(); }
    void ajuda()
    {
        QFETCH(QString, ultimo);
        // Counts the help windows opened while it lives, so it is created before the button is
        // pressed.
        const teste::AjudaContada ajuda;
        TelaTeste t;
        QVERIFY(t->BTAJUDA->isEnabled());
        // The title that help receives must be the one handed over last, as given by the data row.
        // The check on TituloEntregue afterwards shows that this screen has not put a title of its
        // own in its place.
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
        QCOMPARE(ajuda.aberturas, 1);
        QCOMPARE(ui::TituloEntregue::ultimo(), ultimo);
    }

    // The screen and its tabs fit the smallest monitor the program serves.
    void cabeNaTela()
    {
        TelaTeste t;
        for (int aba = 0; aba < 2; ++aba) {
            t->TABGERAL->setCurrentIndex(aba);
            // frameGeometry includes the window's frame and title bar, which also take up room on
            // the monitor. The minimum size is checked as well, since a larger one would not let
            // the window be made small enough. Both are measured with each of the first two tabs
            // current.
            QVERIFY2(t->frameGeometry().width() <= 1024 && t->frameGeometry().height() <= 768,
                     qPrintable(u"%1x%2"_s.arg(t->frameGeometry().width()).arg(t->frameGeometry().height())));
            QVERIFY2(t->minimumSizeHint().width() <= 1024 && t->minimumSizeHint().height() <= 768,
                     qPrintable(u"%1x%2"_s.arg(t->minimumSizeHint().width()).arg(t->minimumSizeHint().height())));
        }
        t->TABGERAL->setCurrentIndex(1);
        teste::retratar(*t.tela, u"docfiscal_filtros"_s);
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the moc output is included here,
// after the class it describes; without it the class would lack its meta-object code.
ARV_TEST_MAIN(tst_FiscalFrmdetalheDocfiscal)
#include "tst_fiscal_frmdetalhe_docfiscal.moc"
