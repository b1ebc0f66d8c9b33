// The lists that keep their first column in place: scrolled sideways to their
// end, each still shows column 0 at its left, over the row it stands for, and a
// click there makes that row current, the list left scrolled where it was; and
// some lists drawn with a fixed heading row only, which keep no column in place.
#include "finance/postings/account_settlement/financeiro_frmacerto.h"
#include "finance/postings/collections/financeiro_frmdcc.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"
#include "finance/registrations/cards/financeiro_frmcadastro_adm.h"
#include "finance/registrations/cards/financeiro_frmcadastro_cartaocredito.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_cliente_fichacadastral.h"
#include "finance/registrations/credit_files/financeiro_frmcadastro_empresa_fichacadastral.h"
#include "finance/registrations/party_registries/sis_frmcadastro_administradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_agenteimobiliario.h"
#include "finance/registrations/party_registries/sis_frmcadastro_banco.h"
#include "finance/registrations/party_registries/sis_frmcadastro_cartorio.h"
#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaopublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_orgaorestricao.h"
#include "finance/registrations/party_registries/sis_frmcadastro_parceiro.h"
#include "finance/registrations/party_registries/sis_frmcadastro_psservico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_pspublico.h"
#include "finance/registrations/party_registries/sis_frmcadastro_seguradora.h"
#include "finance/registrations/party_registries/sis_frmcadastro_sindicato.h"
#include "finance/registrations/party_registries/sis_frmcadastro_socio.h"
#include "finance/treasury/current_account/financeiro_frmctacorrente.h"
#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"
#include "finance/treasury/partner_expenses/financeiro_frmsocio_despesas.h"
#include "fiscal/screens/correction_letter/fiscal_frmcce_detalhe.h"
#include "fiscal/screens/vistas_documento.h"
#include "fiscal/screens/vistas_modelo.h"
#include "parties/sis_frmcadastro_contato.h"
#include "parties/sis_frmcep.h"
#include "parties/sis_subfrmcadastro_idfone.h"
#include "purchasing/ctrlepf/ctrleprod_frmctrlepf_despesa.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"
#include "purchasing/transport_tasks/fatlog_frmsttl.h"
#include "reports/billing/fatlog_frmcstestrel_faturamento.h"
#include "reports/finance/financeiro_frmcstrelest_fin.h"
#include "services/mail/sis_frmcorreio.h"

#include "core/db/sessao.h"
#include "core/ui/grade.h"

#include "banco_teste.h"
#include "comandos_teste.h"
#include "tela_teste.h"
#include "teste_main.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace arv;
using namespace Qt::Literals::StringLiterals;
using teste::Servicos;

namespace {

using Abertura = std::function<std::unique_ptr<QWidget>(const db::Sessao &)>;

// INICIAR_TELA belongs to the concrete screen class, so it is called while the type is still T;
// after the return the caller holds a plain QWidget and could no longer reach it. The return moves
// t into the wider pointer, so ownership passes on with no copy.
template <typename T> std::unique_ptr<QWidget> comInicio(std::unique_ptr<T> t)
{
    t->INICIAR_TELA();
    return t;
}

// The same step for the screens whose start method is iniciar(). A screen given neither wrapper is
// used just as its constructor leaves it.
template <typename T> std::unique_ptr<QWidget> iniciada(std::unique_ptr<T> t)
{
    t->iniciar();
    return t;
}

// A screen known by its opener only: the one the opener put on the navigator.
std::unique_ptr<QWidget> pelaAbertura(const std::function<void()> &abrir)
{
    // The navigator is emptied before the opener runs, so ultima() can only give a screen this
    // opener put there. Without it, an opener that put up nothing would hand back the screen of an
    // earlier call instead of null.
    Servicos::atual().navegador.limpar();
    abrir();
    QWidget *t = Servicos::atual().navegador.ultima();
    // Null goes back to the test, whose QVERIFY(tela) then fails that row before the pointer is
    // used.
    if (!t)
        return nullptr;
    // From here the unique_ptr owns the screen. Were delete-on-close left on, closing the window
    // would have Qt delete the object and the pointer would delete it a second time.
    t->setAttribute(Qt::WA_DeleteOnClose, false);
    return std::unique_ptr<QWidget>(t);
}

// Builds the key that picks a document for a fiscal screen. An nrFiscal or tpNF given as
// std::nullopt stays unset, which is not the same as 0: the NFE PROPRIA ENTRADA entry passes a
// real 0 as tpNF. The prNfse field has no parameter here, so the callers that need it set it on
// the result.
fiscal::ChaveDocumento chave(fiscal::Emissor emissor, qint32 modelo, std::optional<qint32> nrFiscal,
                             std::optional<qint32> tpNF)
{
    fiscal::ChaveDocumento k;
    k.emissor = emissor;
    k.modelo = modelo;
    k.nrFiscal = nrFiscal;
    k.tpNF = tpNF;
    return k;
}

// Gives an opener to be run later, once per data row. v and k are captured by value because the
// returned function sits in a static list long after this call has ended; the inner lambda may
// capture by reference, as pelaAbertura runs it before returning.
Abertura vista(fiscal::VistaDocumento v, fiscal::ChaveDocumento k)
{
    return [v, k](const db::Sessao &s) { return pelaAbertura([&] { fiscal::abridorDaVista(v)(s, k, nullptr); }); };
}

// The screen's grids of that name; pages built when first shown are built first.
QList<ui::Grade *> grades(QWidget *tela, const QString &nome)
{
    // findChildren searches the whole tree below the screen, so a grid is found at whatever depth
    // it sits, on hidden pages too, provided it has been built.
    QList<ui::Grade *> achadas = tela->findChildren<ui::Grade *>(nome);
    // Up to three passes, because each pass lists the tab widgets before turning their pages. A
    // tab widget born inside a page during pass 1 is not in that list and gets its own pages
    // turned in pass 2. The loop ends as soon as the name is found.
    for (int volta = 0; achadas.isEmpty() && volta < 3; ++volta) {
        // Turning the pages leaves these tab widgets on their last tab, which need not be the one
        // with the grid; mostrar() brings the right page back afterwards.
        for (QTabWidget *abas : tela->findChildren<QTabWidget *>())
            for (int i = 0; i < abas->count(); ++i)
                abas->setCurrentIndex(i);
        achadas = tela->findChildren<ui::Grade *>(nome);
    }
    // May be empty or hold more than one grid. The callers insist on exactly one before taking
    // front().
    return achadas;
}

// Brings the grid into sight inside its screen, and within reach of a click:
// every page and frame it sits in shown and enabled.
void mostrar(QWidget *grade, QWidget *tela)
{
    // Climbs from the grid up to the screen and stops short of it, since the test shows the screen
    // itself.
    for (QWidget *w = grade; w && w != tela; w = w->parentWidget()) {
        // The pages of a QTabWidget are children of a QStackedWidget inside it, so this one test
        // serves both tabs and plain stacks. A page that is not the current one stays hidden, and
        // the grid on it could be neither measured nor clicked.
        if (auto *pilha = qobject_cast<QStackedWidget *>(w->parentWidget()))
            pilha->setCurrentWidget(w);
        // Done at every level, since enabling a parent does not enable a child that was disabled
        // on its own account, and a disabled widget gets no mouse clicks.
        w->setEnabled(true);
        w->show();
    }
}

// One screen and the grids to be tested on it. The _data slots make a row for each grid name, so
// abrir runs again for each: four grids mean four separate screens. nome serves only to label the
// rows, while the strings in grades must match the grids' object names exactly.
struct Tela {
    const char *nome;
    Abertura abrir;
    std::vector<const char *> grades;
};

// A bank's phone and channel sub-screens.
partes::AberturaSubCadastro aberturaSub()
{
    partes::AberturaSubCadastro a;
    a.titulo = u"CADASTRO BANCO"_s;
    a.crs = u"12"_s;
    a.idtRS = u"8"_s;
    a.razaoSocial = u"BANCO DO VALE"_s;
    return a;
}

// The screens whose named grids must have a fixed first column. A screen may stand here for some
// of its grids and in telasSemColunaFixa() for others: CADASTRO SOCIO has GRIDFONE and GRIDCOM
// here and GRIDCONTATO there. When a grid changes its kind, its name has to move from one list to
// the other.
const std::vector<Tela> &telas()
{
    using namespace cadastros;
    using fiscal::Emissor;
    using fiscal::VistaDocumento;
    // prNfse must be set before the list below is built, as vista() copies the key at that moment.
    // The list is static and built on the first call only, so later calls fill this local key to
    // no effect.
    fiscal::ChaveDocumento nfse = chave(Emissor::Proprio, 99, std::nullopt, std::nullopt);
    nfse.prNfse = 8300;
    static const std::vector<Tela> lista{
        {"CEP",
         [](const db::Sessao &s) {
             // The lambda returns a pointer to the concrete class, and std::function turns it into
             // the unique_ptr<QWidget> that Abertura promises. Deleting through QWidget is sound
             // because its destructor is virtual.
             return std::make_unique<partes::SIS_FRMCEP>(s, partes::SIS_FRMCEP::tituloProprio(), nullptr);
         },
         {"GRIDDADOS"}},
        {"CONTATO",
         [](const db::Sessao &s) {
             return std::make_unique<partes::SIS_FRMCADASTRO_CONTATO>(
                 s, partes::SIS_FRMCADASTRO_CONTATO::tituloProprio(), QString(), nullptr);
         },
         {"GRIDCONTATO", "GRIDFONE", "GRIDCOM"}},
        {"CADASTRO BANCO", [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_BANCO>(s); },
         {"GRIDDADOS", "GRIDCONTATO", "GRIDFONE", "GRIDCOM"}},
        {"CADASTRO ADMINISTRADORA",
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_ADMINISTRADORA>(s); },
         {"GRIDDADOS", "GRIDCONTATO", "GRIDFONE", "GRIDCOM"}},
        {"CADASTRO SOCIO", [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_SOCIO>(s); },
         {"GRIDFONE", "GRIDCOM"}},
        {"CADASTRO CONTADOR", [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_CONTADOR>(s); },
         {"GRIDFONE", "GRIDCOM"}},
        {"CADASTRO ORGAO PUBLICO",
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_ORGAOPUBLICO>(s); }, {"GRIDDADOS"}},
        {"CADASTRO CARTORIO", [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_CARTORIO>(s); },
         {"GRIDDADOS"}},
        {"CADASTRO PS PUBLICO", [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_PSPUBLICO>(s); },
         {"GRIDDADOS"}},
        {"CADASTRO SINDICATO", [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_SINDICATO>(s); },
         {"GRIDDADOS"}},
        {"CADASTRO SEGURADORA", [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_SEGURADORA>(s); },
         {"GRIDDADOS"}},
        {"CADASTRO AGENTE IMOBILIARIO",
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_AGENTEIMOBILIARIO>(s); }, {"GRIDDADOS"}},
        {"CADASTRO ORGAORESTRICAO",
         [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_ORGAORESTRICAO>(s); }, {"GRIDDADOS"}},
        {"CADASTRO PARCEIRO", [](const db::Sessao &s) { return std::make_unique<SIS_FRMCADASTRO_PARCEIRO>(s); },
         {"GRIDDADOS"}},
        {"ADM CARTAO", [](const db::Sessao &s) { return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_ADM>(s)); },
         {"GRIDDADOS"}},
        {"CARTAO",
         [](const db::Sessao &s) {
             // The same class is opened twice, here as Despesa and in the next entry as Receita,
             // so that both variants have their grid tested.
             return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_CARTAOCREDITO>(VarianteCartao::Despesa, s));
         },
         {"GRIDDADOS"}},
        {"CONTA CARTAO",
         [](const db::Sessao &s) {
             return comInicio(std::make_unique<FINANCEIRO_FRMCADASTRO_CARTAOCREDITO>(VarianteCartao::Receita, s));
         },
         {"GRIDDADOS"}},
        {"FICHA EMPRESA",
         [](const db::Sessao &s) { return std::make_unique<FINANCEIRO_FRMCADASTRO_EMPRESA_FICHACADASTRAL>(s); },
         {"GRIDDADOS", "GRIDSOCIO", "GRIDBANCARIA", "GRIDCOM", "GRIDOUTRAS", "GRIDSOCIOBANCARIA", "GRIDSOCIOCOM"}},
        {"FICHA CLIENTE",
         [](const db::Sessao &s) { return std::make_unique<FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL>(s); },
         {"GRIDBANCARIA", "GRIDCOM", "GRIDORGRESTRICAO", "GRIDPARCEIROS", "GRIDSOCIOBANCARIA", "GRIDSOCIOCOM",
          "GRIDSOCIOORGRSTR"}},
        {"LANCAMENTO",
         [](const db::Sessao &s) {
             return comInicio(std::make_unique<lancamentos::FINANCEIRO_FRMARQUIVO_LANCTO_OPFI>(
                 s, u"REAL"_s, lancamentos::AberturaLancamento::em(lancamentos::Modo::Receita)));
         },
         {"GRIDDADOS"}},
        {"DCC RECEITA",
         [](const db::Sessao &s) {
             // Capturing s by reference is enough here, unlike in vista(): the lambda is used up
             // inside pelaAbertura, while the caller's session is still alive.
             return pelaAbertura([&s] { lancamentos::abrirFinanceiroFrmDcc(s, u"REAL"_s, u"RECEITA"_s, nullptr); });
         },
         {"GRIDDADOS"}},
        {"DETALHE DUPLICATA",
         [](const db::Sessao &s) {
             return pelaAbertura(
                 [&s] { lancamentos::abrirFinanceiroFrmCstaDetalheDuplifat(s, u"DETALHAR DUPLICATA"_s, nullptr); });
         },
         {"GRIDDADOS"}},
        {"OPERACAO FINANCEIRA",
         [](const db::Sessao &s) {
             return pelaAbertura([&s] { lancamentos::abrirFinanceiroFrmOperacaoFinanceira(s, u"REAL"_s, nullptr); });
         },
         {"GRIDDADOS"}},
        {"ACERTO FINANCEIRO",
         [](const db::Sessao &s) {
             return comInicio(std::make_unique<lancamentos::FINANCEIRO_FRMACERTO>(s, u"REAL"_s));
         },
         {"GRIDDADOS"}},
        {"CONTA CORRENTE",
         [](const db::Sessao &s) { return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMCTACORRENTE>(s)); },
         {"GRIDBAIXACTA", "GRIDDUPLIFAT"}},
        {"EMPRESTIMO",
         [](const db::Sessao &s) {
             return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO>(
                 s, u"EMPRESTIMO-RECEITA"_s, u"REAL"_s));
         },
         {"GRIDDADOS"}},
        {"DESPESA SOCIO",
         [](const db::Sessao &s) {
             return iniciada(std::make_unique<tesouraria::FINANCEIRO_FRMSOCIO_DESPESAS>(
                 s, u"REAL"_s, tesouraria::AberturaDespesaSocio{}));
         },
         {"GRIDDADOS", "GRIDDESPESA"}},
        {"OCF",
         [](const db::Sessao &s) {
             return iniciada(std::make_unique<compras::FINANCEIRO_FRMORDEMDECOMPRA_OCF>(s, u"OCF"_s));
         },
         {"GRIDRELDADOS"}},
        {"OCF DETALHE",
         [](const db::Sessao &s) { return std::make_unique<compras::FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC>(s); },
         {"GRIDRELDADOS"}},
        {"DESPESA CTRLEPF",
         [](const db::Sessao &s) {
             return iniciada(std::make_unique<compras::CTRLEPROD_FRMCTRLEPF_DESPESA>(s, u"DESPESA CTRLEPF"_s));
         },
         {"GRIDRELDADOS", "GRIDDUPLICATA", "GRIDINFOPag"}},
        {"STTL", [](const db::Sessao &s) { return pelaAbertura([&s] { compras::abrirSttl(s, QString(), nullptr); }); },
         {"GRIDRAZAO_ORIG", "GRIDRAZAO_DEST"}},
        {"CORREIO", [](const db::Sessao &s) { return std::make_unique<servicos::SIS_FRMCORREIO>(s, QString()); },
         {"GRIDRAZAO"}},
        {"FATURAMENTO",
         [](const db::Sessao &s) {
             return pelaAbertura([&s] {
                 relatorios::abrirFatlogFrmCstEstRelFaturamento(
                     s, relatorios::ModoFaturamento::Consultar, nullptr);
             });
         },
         {"GRIDDADOS"}},
        {"CONSULTA FINANCEIRA",
         [](const db::Sessao &s) {
             return iniciada(std::make_unique<relatorios::FINANCEIRO_FRMCSTRELEST_FIN>(s, u"CONSULTAR DUPLICATA"_s));
         },
         {"GRIDDADOS"}},
        {"NFE PROPRIA SAIDA", vista(VistaDocumento::NfePropriaSaida, chave(Emissor::Proprio, 55, 8180, 1)),
         {"GRIDRELNOTA_ARQSF", "GRIDINSUMO", "GRIDMAODEOBRA"}},
        {"NFE PROPRIA ENTRADA", vista(VistaDocumento::NfePropriaEntrada, chave(Emissor::Proprio, 55, 8210, 0)),
         {"GRIDPEDIDO", "GRIDRELNOTA_ARQSF", "GRIDRefDF", "GRIDCCe", "GRIDRMERC", "GRIDRELDADOS", "GRIDRELNOTA",
          "GRIDPAGAMENTO", "GRIDINFOPag", "GRIDOCF", "GRIDRELPCFOR", "GRIDESPECIEVOL"}},
        {"NFE TERCEIRO", vista(VistaDocumento::NfeTerceiro, chave(Emissor::Terceiro, 55, 8240, std::nullopt)),
         {"GRIDPEDIDO", "GRIDRELNOTA_ARQSF", "GRIDRefDF", "GRIDCCe", "GRIDRMERC", "GRIDRELDADOS", "GRIDRELNOTA",
          "GRIDPAGAMENTO", "GRIDINFOPag", "GRIDOCF"}},
        {"NFCE PROPRIA",
         [](const db::Sessao &s) {
             return pelaAbertura(
                 [&s] { fiscal::abrirNfcePropria(s, chave(Emissor::Proprio, 65, 8330, 1), nullptr); });
         },
         {"GRIDPEDIDO", "GRIDRELDADOS"}},
        {"NFCE TERCEIRO",
         [](const db::Sessao &s) {
             return pelaAbertura(
                 [&s] { fiscal::abrirNfceTerceiro(s, chave(Emissor::Terceiro, 65, 8331, 1), nullptr); });
         },
         {"GRIDPEDIDO", "GRIDRELDADOS"}},
        {"CTE PROPRIO",
         [](const db::Sessao &s) {
             return pelaAbertura([&s] { fiscal::abrirCtePropria(s, chave(Emissor::Proprio, 57, 8390, 1), nullptr); });
         },
         {"GRIDPEDIDO", "GRIDRELDADOS"}},
        {"CTE TERCEIRO",
         [](const db::Sessao &s) {
             return pelaAbertura(
                 [&s] { fiscal::abrirCteTerceiro(s, chave(Emissor::Terceiro, 57, 8391, 1), nullptr); });
         },
         {"GRIDPEDIDO", "GRIDRELDADOS"}},
        {"NFSE PROPRIA", vista(VistaDocumento::NfsePropria, nfse), {"GRIDRELDADOS", "GRIDFATURA", "GRIDDADOS"}},
        {"CCE",
         [](const db::Sessao &s) {
             return pelaAbertura([&s] { fiscal::abrirFiscalFrmCceDetalhe(s, nullptr); });
         },
         {"GRIDPEDIDO", "GRIDRELDADOS"}},
    };
    // The reference is to the static list, so the entries stay valid while the _data slot loops
    // over them.
    return lista;
}

// Lists drawn with a fixed heading row only: their column 0 scrolls with the rest.
const std::vector<Tela> &telasSemColunaFixa()
{
    using fiscal::Emissor;
    fiscal::ChaveDocumento nfse = chave(Emissor::Proprio, 99, std::nullopt, std::nullopt);
    nfse.prNfse = 8300;
    // These grids are only checked for having no fixed column; they are not scrolled. FICHA
    // CLIENTE, CADASTRO SOCIO, CADASTRO CONTADOR and NFSE PROPRIA also stand in telas(), with
    // other grids of theirs.
    static const std::vector<Tela> lista{
        {"NFSE PROPRIA", vista(fiscal::VistaDocumento::NfsePropria, nfse), {"GRIDFATURAMENTO"}},
        {"FICHA CLIENTE",
         [](const db::Sessao &s) {
             return std::make_unique<cadastros::FINANCEIRO_FRMCADASTRO_CLIENTE_FICHACADASTRAL>(s);
         },
         {"GRIDDADOS", "GRIDSOCIO"}},
        {"CADASTRO PSSERVICO",
         [](const db::Sessao &s) { return std::make_unique<cadastros::SIS_FRMCADASTRO_PSSERVICO>(s); },
         {"GRIDDADOS"}},
        {"CADASTRO SOCIO",
         [](const db::Sessao &s) { return std::make_unique<cadastros::SIS_FRMCADASTRO_SOCIO>(s); },
         {"GRIDCONTATO"}},
        {"CADASTRO CONTADOR",
         [](const db::Sessao &s) { return std::make_unique<cadastros::SIS_FRMCADASTRO_CONTADOR>(s); },
         {"GRIDCONTATO"}},
        {"FONE",
         [](const db::Sessao &s) {
             return std::make_unique<partes::SIS_SUBFRMCADASTRO_IDFONE>(s, aberturaSub(), nullptr);
         },
         {"GRIDFONE"}},
        {"COMUNICACAO",
         [](const db::Sessao &s) {
             return std::make_unique<partes::SIS_SUBFRMCADASTRO_IDCOM>(s, aberturaSub(), nullptr);
         },
         {"GRIDCOM"}},
    };
    return lista;
}

} // namespace

// QTest keeps the values of a data row by their meta type, so addColumn<Abertura> and QFETCH need
// this declaration. It stands outside the unnamed namespace because the macro specialises a Qt
// template, which has to be done at global scope.
Q_DECLARE_METATYPE(Abertura)

class tst_ColunasFixas : public QObject {
    Q_OBJECT

    db::Sessao sessao_;

private Q_SLOTS:
    // Runs once, before the first row. The screens are opened with this one session, so its user,
    // company and date are the same for every row, and the fixed date keeps the day of the run out
    // of it.
    void initTestCase()
    {
        sessao_.CUS = 1;
        sessao_.usuario = u"DEMO"_s;
        sessao_.cRSS = 1;
        sessao_.empresa = u"EMPRESA DA SESSAO"_s;
        sessao_.data = QDate(2026, 12, 1);
        teste::BancoTeste::atual().carregarDocumentosFiscaisDemo();
    }
    // QTest calls init() before each data row, not just before each slot, so every grid starts
    // with the services cleared.
    void init() { Servicos::atual().limpar(); }

    void colunaZeroFicaAoRolar_data()
    {
        QTest::addColumn<Abertura>("abrir");
        QTest::addColumn<QString>("nome");
        // One row per pair of screen and grid, tagged as in "CEP GRIDDADOS". The tag can be given
        // on the command line to run a single grid, and the picture taken below is named after it.
        for (const Tela &t : telas())
            for (const char *g : t.grades)
                QTest::addRow("%s %s", t.nome, g) << t.abrir << QString::fromLatin1(g);
    }
    void colunaZeroFicaAoRolar()
    {
        QFETCH(Abertura, abrir);
        QFETCH(QString, nome);
        std::unique_ptr<QWidget> tela = abrir(sessao_);
        QVERIFY(tela);
        // The width matters for the scrolling further down. At 96 dpi 1500 twips are 100 pixels,
        // so the twelve columns come to 1200 against a window of 1024 and leave something to
        // scroll.
        tela->resize(1024, 768);
        tela->show();
        // Positions, scroll ranges and childAt() mean something only once the window is on display
        // and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(tela.get()));
        const QList<ui::Grade *> achadas = grades(tela.get(), nome);
        // A missing grid would make front() undefined, and two grids of one name would leave it
        // unclear which is tested. QCOMPARE leaves the slot on failure, so neither case goes
        // further.
        QCOMPARE(achadas.size(), 1);
        ui::Grade *g = achadas.front();
        mostrar(g, tela.get());

        // A list wider than any screen: twelve columns of 1500 twips, five rows.
        std::vector<ui::Grade::Cabecalho> colunas;
        // Filled to the end before the headings are made from it, and alive until the slot ends,
        // so its strings neither move nor vanish while colunas is in use.
        std::vector<QString> titulos;
        for (int c = 0; c < 12; ++c)
            titulos.push_back(u"COLUNA %1"_s.arg(c));
        for (const QString &t : titulos)
            colunas.push_back({t, 1500, ui::Grade::Alinhamento::CentroCentro});
        // From here on the grid holds the test's own columns and rows, not those of the screen, so
        // the checks do not hang on what data the screen loaded.
        g->montarDeNovo(colunas);
        std::vector<QStringList> linhas;
        // Rows count from 1 in the texts and from 0 in the model: "L3C0" is the first cell of
        // model row 2. The loops below rely on this shift.
        for (int l = 1; l <= 5; ++l) {
            QStringList celulas;
            for (int c = 0; c < 12; ++c)
                celulas << u"L%1C%2"_s.arg(l).arg(c);
            linhas.push_back(celulas);
        }
        g->adicionarLinhas(linhas);
        // A strip one row high is given room for the rows made up.
        if (g->maximumHeight() < 150)
            g->setFixedHeight(150);
        g->show();
        // Layout follows later in the event loop, so the condition is tried again until it holds
        // or the wait runs out. The viewport must be wider than column 0, or the fixed column
        // would cover the whole list.
        QTRY_VERIFY(g->isVisible() && g->viewport()->width() > g->columnWidth(0));

        QScrollBar *lado = g->horizontalScrollBar();
        // The range stays at 0 until the new columns are laid out. Setting the bar to a maximum of
        // 0 would scroll nothing, and the checks after it would say nothing about a fixed column.
        QTRY_VERIFY(lado->maximum() > 0);
        lado->setValue(lado->maximum());
        QVERIFY(g->columnViewportPosition(0) < 0); // the grid's own column 0 is away
        // The fixed column is a table view of its own inside the grid, found by the grid's name
        // plus a suffix, as in "GRIDDADOS_FIXA". The null check comes before its first use.
        auto *fixa = g->findChild<QTableView *>(nome + u"_FIXA"_s);
        QVERIFY2(fixa, "the list has no fixed first column");
        QVERIFY(fixa->isVisible());

        // Each row in sight shows its column 0 at the list's left, drawn over the row.
        int vistas = 0;
        for (int linha = 1; linha <= 5; ++linha) {
            // Only the vertical place of this rectangle is used, to know where the grid itself
            // draws the row. A row that does not fit wholly in the viewport ends the loop, since
            // those after it lie lower still. With row bottoms at 23, 47, 71, 95 and 119 in a
            // viewport 100 high, four rows are checked.
            const QRect celula = g->visualRect(g->model()->index(linha - 1, 1));
            if (celula.bottom() >= g->viewport()->height())
                break;
            ++vistas;
            // Three pixels in from the left edge at mid-row, given in the grid's coordinates
            // because childAt() expects those. The viewport starts below the headings, so its own
            // coordinates would point too high.
            const QPoint ponto = g->viewport()->mapTo(g, QPoint(3, celula.center().y()));
            // childAt() gives the child on top at that point. If the fixed column were hidden, or
            // lay beneath the grid's own viewport, another widget would come back.
            QCOMPARE(g->childAt(ponto), fixa->viewport());
            // The same point read in the fixed column's coordinates. Were its rows of another
            // height, or scrolled up or down by themselves, indexAt() would give another row and
            // the text below would not match; off any cell the column is -1.
            const QModelIndex i = fixa->indexAt(fixa->viewport()->mapFrom(g, ponto));
            QCOMPARE(i.column(), 0);
            QCOMPARE(i.data().toString(), u"L%1C0"_s.arg(linha));
        }
        // Without this a viewport too low for even one row would leave the loop at once and pass
        // with nothing checked. It also keeps the row number worked out below from being 0.
        QVERIFY(vistas > 0);
        // Headings of unequal height would shift the fixed column's rows against the grid's.
        QCOMPARE(fixa->horizontalHeader()->height(), g->horizontalHeader()->height());
        teste::retratar(*tela, u"colunas_fixas_"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));

        // A click there is the list's click on that row. The screen's own handler is
        // kept out: the rows are made up.
        const int clicada = std::min(vistas, 2);
        const QRect celula = g->visualRect(g->model()->index(clicada - 1, 1));
        const QPoint ponto = fixa->viewport()->mapFrom(g, g->viewport()->mapTo(g, QPoint(3, celula.center().y())));
        const int rolada = lado->value();
        {
            // Only the grid's own signals are held back. The fixed column's still go out, so the
            // click can travel from it to the grid while whatever listens to the grid hears
            // nothing. The braces end the block right after the click.
            const QSignalBlocker semTela(g);
            QTest::mouseClick(fixa->viewport(), Qt::LeftButton, {}, ponto);
        }
        // linhaAtual() counts from 1 like clicada, with no shift, while columns count from 0.
        QCOMPARE(g->linhaAtual(), clicada);
        QCOMPARE(g->colunaAtual(), 0);
        // A view normally scrolls to the cell made current, and here that cell is in the column
        // scrolled out of sight. The bar must still be where it was before the click.
        QCOMPARE(lado->value(), rolada);
        tela->hide();
    }
    void colunaZeroRolaSemColunaFixa_data()
    {
        QTest::addColumn<Abertura>("abrir");
        QTest::addColumn<QString>("nome");
        for (const Tela &t : telasSemColunaFixa())
            for (const char *g : t.grades)
                QTest::addRow("%s %s", t.nome, g) << t.abrir << QString::fromLatin1(g);
    }
    void colunaZeroRolaSemColunaFixa()
    {
        QFETCH(Abertura, abrir);
        QFETCH(QString, nome);
        // The screen is not shown here: the two checks below look at the grid's flag and at its
        // children, and need no layout.
        std::unique_ptr<QWidget> tela = abrir(sessao_);
        QVERIFY(tela);
        const QList<ui::Grade *> achadas = grades(tela.get(), nome);
        QCOMPARE(achadas.size(), 1);
        // Both signs are checked, the grid's own answer and the absence of the extra view, so one
        // cannot change without the other being noticed.
        QVERIFY(!achadas.front()->primeiraColunaFixa());
        QVERIFY(!achadas.front()->findChild<QTableView *>(nome + u"_FIXA"_s));
    }
};

// Supplies main(). The .moc include after it is needed because the Q_OBJECT class is defined in
// this .cpp and not in a header.
ARV_TEST_MAIN(tst_ColunasFixas)
#include "tst_colunas_fixas.moc"
