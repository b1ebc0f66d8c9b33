/*
 * Shows and edits a client's billing terms, once for goods and once for services, on a tabbed form
 * that takes its search, buttons and step handling from TelaFichaParte. One routine, montarLado,
 * builds both sides, and COM and SERV keep the resulting control pointers. LBLCRS holds the code
 * of the client in hand, PSE the step and LBLPROCESSO the mode. MOSTRAR_DADOS fills the controls
 * from the stored record, and MOSTRAR_OBJETOS then picks the visible frames from the operation and
 * account it finds in them, so the data must be in place first. Saving validates, gathers both
 * sides into one TermosCliente, writes it and restarts the screen.
 */
#include "finance/registrations/party_finance/financeiro_frmcadastro_cliente_fin.h"

#include "checks/cadastro.h"
#include "checks/status_etapas.h"
#include "core/db/falha_passo.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "finance/registrations/party_finance/cliente_fin_comum.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/pesquisa_partes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace kit = ui::kit;
using namespace cliente_fin;

namespace {

// Each text begins with the number its list item carries as data: CARREGAR_COMBO adds them with 1
// and 2, so text and number have to change together.
const QString kTfop1 = QStringLiteral("1-CODIGO-PN CLIENTE");
const QString kTfop2 = QStringLiteral("2-FAMILIA DE PRODUTOS");

// The client's lists keep to their minimum width.
constexpr kit::Lista kAjustada{.largura = 18};

// The name of a side's control: the side's suffix where the pattern has %1.
QByteArray doLado(const char *padrao, const char *sufixo)
{
    // Every "%1" in the pattern is replaced, wherever it stands: "OPTUPLI_%1_S" with "SERV" gives
    // "OPTUPLI_SERV_S". The result is a temporary, so callers may take its constData() only within
    // the same expression.
    return QByteArray(padrao).replace("%1", sufixo);
}

// Reads a stored field as a number while keeping "no value" apart from zero: "0" gives 0, whereas
// a null field or a text such as "A1" gives an empty optional.
std::optional<qint32> inteiro(const db::Campo &c)
{
    // Starts false because a null field never reaches toInt, which is what would otherwise set it.
    bool ok = false;
    const qint32 v = c ? c->toInt(&ok) : 0;
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

} // namespace

// The controls made in the initializer list have the form as their first parent; adding them to a
// page's layout later moves them under that page or frame. The order of the body fixes the tab
// positions, and both calls of montarLado must precede the calls of ligarLado, since the pointers
// in COM and SERV are null until then.
FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::FINANCEIRO_FRMCADASTRO_CLIENTE_FIN(const db::Sessao &sessao, QWidget *pai)
    : TelaFichaParte(359, QStringLiteral("STATUS DO CLIENTE"), sessao, pai),
      LBLANALISE(kit::rotulo(this, "LBLANALISE", kDado)),
      FRAGERAL(kit::quadro(this, "FRAGERAL")),
      CMBFATURAMENTO(kit::lista(this, "CMBFATURAMENTO", kAjustada)),
      FRAFATSERVICO(kit::quadro(this, "FRAFATSERVICO", QStringLiteral("FATURAMENTO DE SERVIÇO"))),
      OPT1NFSe_1NFSe(kit::opcao(this, "OPT1NFSe_1NFSe",
                                QStringLiteral("NFSe-NOTA DE SERVIÇO -FATURAR - NOTA DE SERVIÇO ANEXADA"))),
      OPTNFSe_nNFSe(kit::opcao(this, "OPTNFSe_nNFSe",
                               QStringLiteral("NFSe-NOTA DE SERVIÇO -FATURAR - NOTA DE SERVIÇO NÃO ANEXADA"))),
      OPTNFIND(
          kit::opcao(this, "OPTNFIND", QStringLiteral("FATURADO POR INDUSTRIALIZAÇÃO-NOTA FISCAL DE SAIDA E FATURA"))),
      CHKConPGTO(kit::marca(this, "CHKConPGTO",
                            QStringLiteral("ATIVAR PREVISAO DE PAGAMENTO-CLIENTE OFERECE O SERVIÇO DE PREVPAG ")))
{
    setWindowTitle(QStringLiteral("FINANCEIRO - CADASTRO DE CLIENTES"));
    // With this policy a long entry does not widen the box; its width follows the minimum contents
    // length instead of the texts loaded into it.
    for (QComboBox *c : {CMBOPCAO, CMBORDENAR})
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // The search panel: the mode box (only "DIRETO GRID"), the order and the party search.
    partes::ProcedimentosPesquisa pp;
    // The supplier's screen fills the same structure with different numbers, so a set belongs to
    // one screen and cannot be copied to the other.
    pp.carregar = 30;
    pp.ajustar = 29;
    pp.escolher = 15;
    pp.teclaPesquisa = 25;
    pp.mudancaPesquisa = 24;
    pp.opcaoFim = 17;
    pp.opcaoQualquerParte = 18;
    pp.opcaoComeco = 19;
    pp.alternar = 16;
    pp.nomeAlternar = QStringLiteral("LBLMNOME_Click");
    pp.limpar = 20;
    montarPesquisa(partes::RegistroPartes::clientes(), pp);

    // Tab 0: the client's register data and credit position.
    montarPaginaTitular(QStringLiteral("Dados Cliente-Analise"), QStringLiteral("CNPJ/CPF .:"),
                        QStringLiteral("I.E/RG .:"))
        ->addRow(QStringLiteral("ANALISE DE CREDITO:"), LBLANALISE);
    // Tab 1: the billing model.
    {
        // The page holds just the billing model; the stretch below keeps the frame at the top
        // instead of letting it grow with the tab.
        auto *pagina = new QWidget(TABGERAL);
        auto *v = new QVBoxLayout(pagina);
        v->addWidget(FRAGERAL);
        v->addStretch(1);
        auto *f = new QFormLayout(FRAGERAL);
        f->addRow(QStringLiteral("TIPO DE FATURAMENTO"), CMBFATURAMENTO);
        TABGERAL->addTab(pagina, QStringLiteral("Faturamento Geral"));
    }
    // Services are built before goods, which makes them tab 2 and goods tab 3, ahead of the status
    // page. Swapping the calls would swap the tabs.
    montarLado(SERV, LadoCliente::Servico, "SERV");
    montarLado(COM, LadoCliente::Comercio, "COM");
    // Tab 4: status and payment forecast.
    {
        auto *pagina = new QWidget(TABGERAL);
        auto *v = new QVBoxLayout(pagina);
        v->addWidget(FRAOUTRASINFO);
        v->addStretch(1);
        auto *o = new QVBoxLayout(FRAOUTRASINFO);
        o->addWidget(FRAMOSTRA);
        o->addWidget(CHKConPGTO);
        // Names and captions are paired by position, eight of each, and match the eight places of
        // luzes. A new lamp needs an entry in both arrays and a larger luzes.
        static const char *const nomes[] = {"LBLMS_RESTRICAO", "LBLMS_BASICO",   "LBLMS_FISCAL",    "LBLMS_FIN",
                                            "LBLMS_SERVICO",   "LBLMS_COMERCIO", "LBLMS_MARKETING", "LBLMS_RELACIONAMENTO"};
        static const char *const legendas[] = {"RESTRIÇÃO", "CADASTRO BASICO", " FISCAL",    " FINANCEIRO",
                                               "SERVICO",   "COMERCIO",        " MARKETING", "RELACIONAMENTO"};
        montarLuzes(luzes, nomes, legendas, 4, 2);
        TABGERAL->addTab(pagina, QStringLiteral("Outras Informaçoes "));
    }

    montarCorpo();

    ligarLado(COM);
    ligarLado(SERV);
    // Qt emits activated for a user's pick and not for setCurrentIndex, so loading the list or
    // displaying a record does not run the reaction that offers the save button.
    connect(CMBFATURAMENTO, &QComboBox::activated, this, [this] {
        guardar(proc::CMBFATURAMENTO_Click, QStringLiteral("CMBFATURAMENTO_Click"), [this] { CMBFATURAMENTO_Click(); });
    });
    // A starting choice for the empty form. MOSTRAR_DADOS unchecks all three options before it
    // applies the stored kind, so this does not leak into a displayed record.
    OPT1NFSe_1NFSe->setChecked(true);

    criarBotoes();
}

FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::~FINANCEIRO_FRMCADASTRO_CLIENTE_FIN() = default;

// Builds the whole tab of one side and stores its controls in l. The suffix sx goes into the
// object names ("COM" gives CMBFAT_COM), while lado decides the captions and whether the service
// invoicing options appear. Three inner pages are added in the order fiscal, collection, specific,
// and the finished tab joins TABGERAL at the end. It runs once for each side; running it again on
// the same l would overwrite the pointers.
void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::montarLado(LadoFichaCliente &l, LadoCliente lado, const char *sx)
{
    const bool servico = lado == LadoCliente::Servico;
    l.lado = lado;
    l.ABA = new QWidget(TABGERAL);
    l.TABFINANCEIRO = ui::nomeado(new QTabWidget(l.ABA), doLado("TABFINANCEIRO_%1", sx).constData());
    auto *va = new QVBoxLayout(l.ABA);
    va->addWidget(l.TABFINANCEIRO);

    // Fiscal: the order-unification choice (kept by nothing) and, for services, the invoicing kind.
    {
        auto *pagina = new QWidget(l.TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        l.FRAFATFISCAL = kit::quadro(l.ABA, doLado("FRAFATFISCAL_%1", sx).constData());
        auto *f = new QVBoxLayout(l.FRAFATFISCAL);
        l.OPTUPLI_S = kit::opcao(
            l.FRAFATFISCAL, doLado("OPTUPLI_%1_S", sx).constData(),
            QStringLiteral("PERMITI UNIFICAR PED.CLIENTE(OCC)- 1 NOTA -VARIAS OC -- OCC DADOS ADICIONAL DO PRODUTO"));
        l.OPTUPLI_N = kit::opcao(l.FRAFATFISCAL, doLado("OPTUPLI_%1_N", sx).constData(),
                                 QStringLiteral("EMITIR NOTA FISCAL POR ORDEM DE COMPRA-OCC(PEDIDO CLIENTE) NOS "
                                                "DADOS ADICIONAIS DA NOTA"));
        // Both options share FRAFATFISCAL as parent, so Qt treats them as one exclusive pair, and
        // checking this one makes separate invoices the default.
        l.OPTUPLI_N->setChecked(true);
        f->addWidget(l.OPTUPLI_S);
        f->addWidget(l.OPTUPLI_N);
        // FRAFATSERVICO and its three options exist once, as members of the form, so they are laid
        // out in the services pass alone.
        if (servico) {
            auto *fs = new QVBoxLayout(FRAFATSERVICO);
            // Puts an option and, beneath it, its wrapped explanation indented by 24 pixels.
            // Adding the option to this layout also moves it under FRAFATSERVICO, which keeps the
            // three invoicing kinds in an exclusive group of their own, separate from the OPTUPLI
            // pair in the outer frame.
            const auto explicar = [&](QRadioButton *o, const QString &texto) {
                fs->addWidget(o);
                auto *e = kit::legenda(FRAFATSERVICO, texto);
                e->setWordWrap(true);
                e->setIndent(24);
                fs->addWidget(e);
            };
            explicar(OPT1NFSe_1NFSe,
                     QStringLiteral("Neste tipo de faturamento o Serviço e Relaizado e entregue ao Cliente Junto com  a "
                                    "NFSe , para cada NFS sera emitida uma  NFSe ou seja  1NFSe-1NFS"));
            explicar(OPTNFSe_nNFSe,
                     QStringLiteral("Neste tipo de faturamento o Serviço e Relaizado e entregue ao Cliente e Cobrado no "
                                    "prazo acertado ,atraves de uma unica NFSe ou seja  1NFSe-nNFS"));
            explicar(OPTNFIND, QStringLiteral("Neste tipo de faturamento o Serviço e Cobrado Junto Com a Devolução do "
                                              "Material em Uma NF INDUSTRIALIZAÇÃO"));
            f->addWidget(FRAFATSERVICO);
        }
        v->addWidget(l.FRAFATFISCAL);
        v->addStretch(1);
        l.TABFINANCEIRO->addTab(pagina, servico ? QStringLiteral("Faturamento-Fiscal-Serv")
                                                : QStringLiteral("Faturamento-Fiscal-Com"));
    }
    // Collection: billing type, payment, instalments, bank slip, account.
    {
        auto *pagina = new QWidget(l.TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        // This frame's name is written out because it ends in the whole word, SERVICO or COMERCIO,
        // and not in the suffix that doLado would insert.
        l.FRAFINANCEIRO = kit::quadro(pagina, servico ? "FRAFINANCEIRO_SERVICO" : "FRAFINANCEIRO_COMERCIO");
        auto *g = new QGridLayout(l.FRAFINANCEIRO);
        auto *fat =
            kit::quadro(l.ABA, doLado("FRAFAT%1", sx).constData(), QStringLiteral("VENDAS - COMERCIO -SERVIÇO"));
        l.CMBFAT = kit::lista(fat, doLado("CMBFAT_%1", sx).constData(), kAjustada);
        (new QHBoxLayout(fat))->addWidget(l.CMBFAT);
        // The grid has two columns: billing type across row 0, payment and instalments in row 1,
        // bank slip and account in row 2, and the message across row 3. Row 4 is empty and takes
        // the spare height.
        g->addWidget(fat, 0, 0, 1, 2);

        // The names are positional: type, form, operation, instalments, term. The operation list
        // is reached as CMBOPFI in the selector, yet its object name is CMBOPERACAO_FINANCEIRA_
        // plus the suffix.
        const NomesSeletor nomes =
            servico ? NomesSeletor{"CMBTIPO_OPFI_SERV", "CMBFORMA_OPFI_SERV", "CMBOPERACAO_FINANCEIRA_SERV",
                                   "CMBPARCELA_SERV", "CMBPRAZO_OPFI_SERV"}
                    : NomesSeletor{"CMBTIPO_OPFI_COM", "CMBFORMA_OPFI_COM", "CMBOPERACAO_FINANCEIRA_COM",
                                   "CMBPARCELA_COM", "CMBPRAZO_OPFI_COM"};
        // One selector object supplies the five linked payment lists. The layouts below only
        // spread them over two frames, so that the instalment frame can be hidden without touching
        // the operation lists.
        l.seletor = seletor(l.ABA, Lado::Receita, PerfilSeletor::FichaCliente, servico, nomes);
        l.FRAOPFI_OPERACAO =
            kit::quadro(l.ABA, doLado("FRAOPFI_OPERACAO_%1", sx).constData(), QStringLiteral("PAGAMENTO"));
        auto *fo = new QFormLayout(l.FRAOPFI_OPERACAO);
        fo->addRow(QStringLiteral("TIPO PAGAMENTO"), l.seletor->CMBTIPO_OPFI);
        fo->addRow(QStringLiteral("FORMA PAGAMENTO"), l.seletor->CMBFORMA_OPFI);
        fo->addRow(QStringLiteral("PAGAMENTO"), l.seletor->CMBOPFI);
        g->addWidget(l.FRAOPFI_OPERACAO, 1, 0);
        l.FRAOPFI_PARCELA =
            kit::quadro(l.ABA, doLado("FRAOPFI_PARCELA_%1", sx).constData(), QStringLiteral("FORMA DE PARCELAMENTO"));
        auto *fp = new QFormLayout(l.FRAOPFI_PARCELA);
        fp->addRow(QStringLiteral("NR PARCELA .:"), l.seletor->CMBPARCELA);
        fp->addRow(QStringLiteral("PRAZO .:"), l.seletor->CMBPRAZO_OPFI);
        g->addWidget(l.FRAOPFI_PARCELA, 1, 1);

        l.FRABOLETO = kit::quadro(l.ABA, doLado("FRABOLETO_%1", sx).constData(), QStringLiteral("BOLETO"));
        l.CMBIMPRBOLETO = kit::lista(l.FRABOLETO, doLado("CMBIMPRBOLETO_%1", sx).constData(), kAjustada);
        (new QFormLayout(l.FRABOLETO))->addRow(QStringLiteral("IMPRESSÃO"), l.CMBIMPRBOLETO);
        g->addWidget(l.FRABOLETO, 2, 0);
        l.FRACONTA_MOVIMENTO =
            kit::quadro(l.ABA, doLado("FRACONTA_MOVIMENTO_%1", sx).constData(), QStringLiteral("CONTA DE MOVIMENTO"));
        l.CMBTIPO_CONTA = kit::lista(l.FRACONTA_MOVIMENTO, doLado("CMBTIPO_CONTA_%1", sx).constData(), kAjustada);
        l.CMBCTACORRENTE = kit::lista(l.FRACONTA_MOVIMENTO, doLado("CMBCTACORRENTE_%1", sx).constData(), kAjustada);
        auto *fc = new QFormLayout(l.FRACONTA_MOVIMENTO);
        fc->addRow(QStringLiteral("TIPO .:"), l.CMBTIPO_CONTA);
        fc->addRow(QStringLiteral("CONTA .:"), l.CMBCTACORRENTE);
        g->addWidget(l.FRACONTA_MOVIMENTO, 2, 1);
        // The chosen account's frame carries only the headings of its three labels.
        l.FRACONTA_MOVIMENTO_CORRENTE = kit::quadro(l.ABA, doLado("FRACONTA_MOVIMENTO_CORRENTE_%1", sx).constData());
        l.LBLFANTASIABCO = kit::rotulo(l.ABA, doLado("LBLFANTASIABCO_%1", sx).constData());
        l.LBLAGENCIA = kit::rotulo(l.ABA, doLado("LBLAGENCIA_%1", sx).constData());
        l.LBLNOMECTA_CORRENTE = kit::rotulo(l.ABA, doLado("LBLNOMECTA_CORRENTE_%1", sx).constData());
        auto *fm = new QFormLayout(l.FRACONTA_MOVIMENTO_CORRENTE);
        fm->addRow(QStringLiteral("BANCO"), l.LBLFANTASIABCO);
        fm->addRow(QStringLiteral("AGENCIA"), l.LBLAGENCIA);
        fm->addRow(QStringLiteral("CONTA CORRENTE"), l.LBLNOMECTA_CORRENTE);
        for (QLabel *r : {l.LBLFANTASIABCO, l.LBLAGENCIA, l.LBLNOMECTA_CORRENTE})
            r->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
        // It takes the same cell as FRACONTA_MOVIMENTO. MOSTRAR_OBJETOS shows at most one of them,
        // the lists while no account is chosen and these labels once there is one; showing both
        // would draw them on top of each other.
        g->addWidget(l.FRACONTA_MOVIMENTO_CORRENTE, 2, 1);
        l.LBLMSGFAT = kit::rotulo(l.FRAFINANCEIRO, doLado("LBLMSGFAT%1", sx).constData(), {.quebra = true});
        g->addWidget(l.LBLMSGFAT, 3, 0, 1, 2);
        g->setRowStretch(4, 1);
        v->addWidget(l.FRAFINANCEIRO);
        l.TABFINANCEIRO->addTab(pagina, servico ? QStringLiteral("Faturamento-Cobranca-Serv")
                                                : QStringLiteral("Faturamento-Cobranca-Com"));
    }
    // Specific: the order-billing mode.
    {
        auto *pagina = new QWidget(l.TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        l.FRAFINANCEIRO_ESPECIFICO = kit::quadro(l.ABA, doLado("FRAFINANCEIRO_ESPECIFICO_%1", sx).constData());
        auto *tfop = kit::quadro(l.FRAFINANCEIRO_ESPECIFICO, doLado("FRAFINANCEIRO_ESPECIFICO_%1_TFOP", sx).constData(),
                                 QStringLiteral("TFOP-TIPO DE FATURAMENTO DE ORDEM COMPRA PRODUTO"));
        l.CMBTFOP = kit::lista(tfop, doLado("CMBTFOP_%1", sx).constData(), kAjustada);
        l.CMBTFOP->setToolTip(QStringLiteral("DEFIME O MODO DE COMO VAI SER CADASTRADO A ORDEM DE COMPRA - SE E POR "
                                             "PRODUTO -PN CLIENTE OU SE E POR FAMILIA DE PRODUTOS"));
        (new QHBoxLayout(tfop))->addWidget(l.CMBTFOP);
        (new QVBoxLayout(l.FRAFINANCEIRO_ESPECIFICO))->addWidget(tfop);
        v->addWidget(l.FRAFINANCEIRO_ESPECIFICO);
        v->addStretch(1);
        l.TABFINANCEIRO->addTab(pagina, servico ? QStringLiteral("Faturamento-Especifico-Serv")
                                                : QStringLiteral("Faturamento-Especifico-Com"));
    }
    // Added last, when the page is complete; the tab index therefore depends on the order in which
    // the constructor calls this method.
    TABGERAL->addTab(l.ABA, servico ? QStringLiteral("Faturamento Serviço") : QStringLiteral("Faturamento Comercio"));
}

// Gives the mode that belongs to a step. Steps 64, 65 and 66 yield "INFORMAR"; step 63, the
// consultation without a search, returns LBLPROCESSO and so leaves the mode unchanged.
QString FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::modoDoPasso(qint32 pse)
{
    if (pse == kPseIncluir || pse == kPseManter || pse == kPseConsultar)
        return QStringLiteral("INFORMAR");
    // Any other step only lays the screen out again in its mode.
    return LBLPROCESSO;
}

// Extends the base clearing with the labels this screen adds. Both sides are handled through a
// loop over pointers, since COM and SERV are separate members.
void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::LIMPAR_CAMPOS()
{
    TelaFichaParte::LIMPAR_CAMPOS();
    LBLANALISE->clear();
    for (LadoFichaCliente *l : {&COM, &SERV}) {
        l->LBLAGENCIA->clear();
        l->LBLFANTASIABCO->clear();
    }
}

// Fills the lists in selection mode only. In any other mode they are left alone, because clearing
// CMBTFOP, for one, would lose the choice of the record on display.
void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CARREGAR_COMBO()
{
    TelaFichaParte::CARREGAR_COMBO();
    if (LBLPROCESSO == ui::modo::SEL) {
        encher(CMBFATURAMENTO, modelosFaturamento());
        // Read once and used for both sides, so goods and services offer the same billing types.
        const std::vector<ItemCatalogo> tipos = tiposFaturamento();
        for (LadoFichaCliente *l : {&COM, &SERV}) {
            encher(l->CMBFAT, tipos);
            l->seletor->recarregar();
            l->CMBTFOP->clear();
            l->CMBTFOP->addItem(kTfop1, 1);
            l->CMBTFOP->addItem(kTfop2, 2);
            // Adding the first item to an empty QComboBox selects it; going back to -1 keeps
            // "nothing chosen" distinct from mode 1.
            l->CMBTFOP->setCurrentIndex(-1);
        }
    }
}

// Displays the client in LBLCRS. Everything is blanked first, so a record that cannot be read
// leaves an empty form and a message instead of the previous client's data. The account reaction
// and the status lamps at the end run whether or not a record was found.
void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_DADOS()
{
    for (QLabel *l : {LBLTIPORAZAO, LBLRAZAOSOCIAL, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                      LBLUFDESTINO, LBLddd, LBLCEP, LBLTELEFONE, LBLEMAIL, LBLCONTATO_PRINCIPAL, LBLIERG, LBLCNPJCPF,
                      LBLANALISE, LBLSPS, LBLSTATUSARVENTIS})
        l->clear();
    CMBFATURAMENTO->setCurrentIndex(-1);
    CHKConPGTO->setChecked(false);
    // Qt does not let the checked button of an exclusive group be unchecked directly, so
    // exclusivity is lifted for the moment of clearing and then restored.
    for (QRadioButton *o : {OPT1NFSe_1NFSe, OPTNFSe_nNFSe, OPTNFIND})
        o->setAutoExclusive(false), o->setChecked(false), o->setAutoExclusive(true);
    LBLPAFCC.reset();
    limparLado(COM);
    limparLado(SERV);

    const std::optional<FichaCliente> f = LBLCRS ? lerFichaCliente(*LBLCRS) : std::nullopt;
    if (!f) {
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
    } else {
        mostrarCadastroParte(*f, f->nomeMostrado());
        // The tax and identity documents are shown only when the record has a class; without one
        // both labels are hidden, although their texts have been set.
        const bool comClasse = !texto(f->classe).isEmpty();
        LBLIERG->setVisible(comClasse);
        LBLCNPJCPF->setVisible(comClasse);
        // Kept as a number beside the label's text; a null or non-numeric code leaves it empty
        // rather than zero.
        LBLPAFCC = inteiro(f->PAFCC);
        LBLANALISE->setText(texto(f->analise));
        // Only "S" ticks the box. A null or any other value leaves it clear.
        CHKConPGTO->setChecked(texto(f->ConPGTO) == u"S");
        mostrarItem(CMBFATURAMENTO, f->cMFC, f->modelo);
        mostrarLado(COM, f->comercio);
        mostrarLado(SERV, f->servico);
        // The stored codes are 2, 4 and 3, the same ones BTSALVAR_Click writes back: "4", for
        // instance, checks OPTNFSe_nNFSe. Any other value leaves all three options unchecked, as
        // the clearing above left them.
        const QString kind = texto(f->servico.IDtFAT);
        if (kind == u"2")
            OPTNFIND->setChecked(true);
        else if (kind == u"4")
            OPTNFSe_nNFSe->setChecked(true);
        else if (kind == u"3")
            OPT1NFSe_1NFSe->setChecked(true);
        LBLSPS->setText(texto(f->SPS));
        LBLSTATUSARVENTIS->setText(texto(f->status));
    }
    // The second argument stays at its default, false, which marks this as the display of a stored
    // account and not as the user's pick.
    for (LadoFichaCliente *l : {&COM, &SERV})
        CMBCTACORRENTE_Click(*l);
    // Guarded under its own number and name, so that trouble with the lamps is tagged apart from
    // the display of the record.
    guardar(proc::MOSTRAR_STATUS_CLIENTE, QStringLiteral("MOSTRAR_STATUS_CLIENTE"),
            [this] { MOSTRAR_STATUS_CLIENTE(); });
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_STATUS_CLIENTE()
{
    // The check is passed as a function and not called here. The supplier's screen uses the same
    // helper with its own check.
    mostrarLuzes(luzes, 6, verificacoes::OBTER_STATUS_CADASTRO_CLIENTE);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_BOTOES()
{
    // PSE is optional: when it is empty the comparison is false, so an unset step counts as "not
    // maintaining".
    mostrarBotoesFicha(PSE == kPseManter);
}

// Arranges the form for the current step. mostrarPesquisa decides first: when it returns false the
// method ends and the tabs are not touched. Otherwise the tabs are shown, frames are opened or
// closed by step, and each side's account frames are chosen from its operation.
void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_OBJETOS()
{
    // An unset step becomes 0, which matches none of this screen's steps (63 to 66), so every
    // editing frame stays closed.
    const qint32 pse = PSE.value_or(0);
    // Only the consultation without a search words the help line; the others keep theirs.
    if (!mostrarPesquisa(pse == kPseManter, pse == kPseConsultaSemBusca))
        return;
    // A client in hand: the record on the tabs.
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, true);
    // Step 64 opens the frames of both sides. Step 65 opens them too, except the services
    // collection, which waits for BtAlterar_Click. Step 66 leaves them all disabled.
    const bool aberto = pse == kPseIncluir || pse == kPseManter;
    FRAGERAL->setEnabled(aberto);
    for (LadoFichaCliente *l : {&SERV, &COM}) {
        const bool servico = l == &SERV;
        l->FRAFATFISCAL->setEnabled(aberto);
        l->FRAFINANCEIRO_ESPECIFICO->setEnabled(aberto);
        // The services collection opens only on inclusion until "Alterar".
        l->FRAFINANCEIRO->setEnabled(servico ? pse == kPseIncluir : aberto);
        l->LBLMSGFAT->show();
        const qint32 op = l->seletor->escolha().OPFI;
        // Only the bank slip and the special operation take their account frames here; a
        // credit to the account (10) keeps only the account its display showed.
        const bool conta = op == 3 || op == 15;
        // With operation 3 and no account, the slip and the account lists appear; once an account
        // is chosen, its labels replace the lists. Operation 10 shows the labels if there is an
        // account and otherwise no account frame. An operation other than 3, 10 and 15 hides all
        // three frames.
        const bool contaMostrada = chave(l->CMBCTACORRENTE).has_value();
        l->FRABOLETO->setVisible(conta);
        l->FRACONTA_MOVIMENTO->setVisible(conta && !contaMostrada);
        l->FRACONTA_MOVIMENTO_CORRENTE->setVisible((conta || op == 10) && contaMostrada);
        l->FRAOPFI_PARCELA->setVisible(parcelasNoLayout(l->seletor));
        l->TABFINANCEIRO->setCurrentIndex(0);
    }
    // Disabling the frame disables what it contains, so the status lamps and the payment forecast
    // box are for display in every step handled here.
    FRAOUTRASINFO->setEnabled(false);
    // Inclusion moves on from "INFORMAR", the mode modoDoPasso names for step 64, to INCLUIR.
    if (pse == kPseIncluir) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA INCLUIR O CADASTRO FISCAL"));
        LBLPROCESSO = ui::modo::INCLUIR.toString();
    }
    TABGERAL->setCurrentIndex(0);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CMBFATURAMENTO_Click()
{
    if (CMBFATURAMENTO->currentIndex() < 0)
        return;
    // A save is offered only where it writes.
    if (modoEdicao())
        botao(Botao::BTSALVAR)->show();
}

// Chooses the checks by mode. While selecting, the client's registration status is tested; while
// editing in step 64 or 65, the fields are. In all other states an empty result means that there
// is nothing to object to.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CONSISTE()
{
    if (LBLPROCESSO == ui::modo::SEL)
        return consistirParte([](qint32 crs) { return verificacoes::CONSISTIR_STATUS_CLIENTE(crs); });
    if (modoEdicao() && (PSE == kPseIncluir || PSE == kPseManter))
        return consistirCampos();
    return std::nullopt;
}

// Returns the first problem found and the control tied to it, so the order of the tests is the
// order in which the user meets the messages: model, billing types, operations, accounts,
// instalments.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::consistirCampos()
{
    if (!chave(CMBFATURAMENTO))
        return falha(QStringLiteral("É Obrigatório Informar O MODELO DE FATURAMENTO DO CLIENTE !"), CMBFATURAMENTO);
    if (!chave(SERV.CMBFAT))
        return falha(QStringLiteral("É Obrigatório Informar O TIPO DE FATURAMENTO DO CLIENTE - SERVIÇO !"), SERV.CMBFAT);
    if (!chave(COM.CMBFAT))
        return falha(QStringLiteral("É Obrigatório Informar O TIPO DE FATURAMENTO DO CLIENTE - COMERCIO !"), COM.CMBFAT);
    // A missing operation leaves the focus where it is (the client's rule).
    if (auto f = consistirOperacoes(COM.seletor, SERV.seletor, QStringLiteral("CLIENTE"), false))
        return f;
    // Of the operations that show account lists, only 15 requires an account: with 3 and none
    // chosen the check passes. The message points at the operation list, which is visible
    // whichever account frame is showing.
    if (COM.seletor->escolha().OPFI == 15 && !chave(COM.CMBCTACORRENTE))
        return falha(QStringLiteral("É Obrigatório Informar A CONTA CORRENTE DO CLIENTE - COMERCIO !"),
                     COM.seletor->CMBOPFI);
    if (SERV.seletor->escolha().OPFI == 15 && !chave(SERV.CMBCTACORRENTE))
        return falha(QStringLiteral("É Obrigatório Informar A CONTA CORRENTE DO CLIENTE - SERVIÇO !"),
                     SERV.seletor->CMBOPFI);
    return consistirParcelas(COM.seletor, SERV.seletor);
}

// Validates, collects the form into TermosCliente and writes it. Each early return leaves the form
// as the user filled it; only an accepted write restarts the screen.
void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::BTSALVAR_Click()
{
    if (!consistir())
        return;
    // Passing the validation is not enough: CONSISTE also runs in selection mode and has no
    // objection in others. Writing needs the editing mode as well as a client code, which is
    // dereferenced below.
    if (!modoEdicao() || !LBLCRS)
        return;
    TermosCliente t;
    t.cMFC = chave(CMBFATURAMENTO);
    t.comercio = termosDoLado(COM);
    t.servico = termosDoLado(SERV);
    // The mirror of the mapping in MOSTRAR_DADOS, with the same codes 2, 4 and 3. With no option
    // checked, faturamentoServico keeps its initial value.
    if (OPTNFIND->isChecked())
        t.faturamentoServico = faturamentoServicoDoCodigo(2);
    else if (OPTNFSe_nNFSe->isChecked())
        t.faturamentoServico = faturamentoServicoDoCodigo(4);
    else if (OPT1NFSe_1NFSe->isChecked())
        t.faturamentoServico = faturamentoServicoDoCodigo(3);
    t.conPGTO = CHKConPGTO->isChecked();
    // Set only when the write returns and its result is accepted. An exception skips the
    // assignment, so a failed write counts as not saved and the screen does not restart.
    bool gravou = false;
    guardar(proc::GRAVAR_SIS_RS_CLIENTE_FINANCEIRO, QStringLiteral("GRAVAR_SIS_RS_CLIENTE_FINANCEIRO"),
            [&] {
                try {
                    gravou = ui::aceitar(gravarFichaCliente(*LBLCRS, t, sessao()), this);
                } catch (const db::FalhaDoPasso &f) {
                    // Recorded under the writer's own tag and name.
                    guardar(f.procedimento, f.nome, [&f] { throw f; });
                }
            });
    if (!gravou)
        return;
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::BtAlterar_Click()
{
    // The services frame has to be in this list because MOSTRAR_OBJETOS leaves it closed in step
    // 65.
    abrirParaAlterar({COM.FRAFINANCEIRO, SERV.FRAFINANCEIRO, FRAGERAL});
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::BtExcluir_Click()
{
    // Removal is possible from the maintenance step alone. The client-specific deletion is passed
    // as a function to the shared routine.
    if (PSE != kPseManter)
        return;
    excluirFicha(excluirTermosCliente);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), QStringLiteral("CADASTRO CLIENTE"), this);
}

void abrirFinanceiroFrmCadastroClienteFin(const db::Sessao &sessao, QWidget *pai)
{
    // The screen deletes itself when it closes, so the pointer must not be used after that.
    // INICIAR_TELA is called on the finished object, before it is shown.
    auto *tela = new FINANCEIRO_FRMCADASTRO_CLIENTE_FIN(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
