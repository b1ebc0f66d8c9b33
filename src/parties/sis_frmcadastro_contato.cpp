/*
 * Keeps the contact people of one party: it finds them, adds them, edits them and deletes them.
 * The screen is a small state machine. LBLPROCESSO holds the mode and PSE the chosen step, and
 * each reiniciarEm() moves to another mode, for which the overrides below fill lists, show
 * controls and pick buttons. The party code and type live in PAINEL->parte and are reached through
 * the references LBLCRS and LBLIDtRS, so the panel and the screen share them. The opener's title,
 * kept in LBLOUTROFORM, decides whether the party comes from a registry or from the chooser, and
 * must be set before the first reiniciarEm().
 */
#include "parties/sis_frmcadastro_contato.h"

#include "parties/contatos_dados.h"
#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/tela.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// Steps of this screen (LBLPSE).
constexpr qint32 PASSO_CADASTRAR = 76;
// Steps 77 to 79 all begin with a search for a contact, while step 76 goes straight to an empty
// form; modoDoPasso makes that choice.
constexpr qint32 PASSO_MANUTENCAO = 77;
constexpr qint32 PASSO_CONSULTAR = 78;
constexpr qint32 PASSO_CONSULTA_GERAL = 79;

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// The screen's own procedures, by their numbers in its error tags; the form's
// and the search's are with them.
namespace proc {
// Each number is passed to guardar together with the procedure's name as text, so a handler that
// is added or renamed needs both kept in step.
constexpr int BTCOMUNICACAO_Click = 2;
constexpr int BTTELEFONE_Click = 3;
constexpr int CMBTIPORAZAO_Click = 12;
constexpr int AJUSTAR_GRID = 16;
constexpr int GRAVAR_SIS_RAZAO_CONTATO = 20;
constexpr int GRIDDADOS_Click = 23;
constexpr int CMBRAZAOSOCIAL_Click = 51;
constexpr int IDENTIFICAR_OUTRO_FORMULARIO = 61;
constexpr int BtExcluir_Click = 105;
} // namespace proc

// These texts are both shown in CMBSEL and compared with its current text in abrirSubCadastro. A
// text changed in only one of those places would stop the phone sub-screen from getting its mode.
const QString acaoCadastrar = QStringLiteral("IRS98-CADASTRAR CONTATO");
const QString acaoManutencao = QStringLiteral("ERS98-MANUTENÇÃO DO CONTATO");
const QString acaoConsultar = QStringLiteral("CRS98-CONSULTAR CONTATO");
const QString acaoGeral = QStringLiteral("CCT01-CONSULTAR CONTATO - GERAL");

using ui::nomeado;

// The registries this screen knows: their window caption here, and whether a
// save reloads their contact list.
struct Abridor {
    // Compared whole with LBLOUTROFORM, accents included, so it must match the title the registry
    // passes when it opens this screen.
    const char16_t *titulo;
    const char16_t *legenda;
    // When false, BTSALVAR_Click saves without calling the registry's CARREGAR_GRIDCONTATO.
    bool recarrega;
};
// A title missing from this table still opens the screen, but then IDENTIFICAR_OUTRO_FORMULARIO
// fills in no party and keeps the general window caption.
const Abridor abridores[] = {
    {u"CADASTRO ORGAO PUBLICO", u"CONTATOS-ORGÃO PUBLICO", true},
    {u"CADASTRO SOCIO", u"CONTATOS-SOCIO", true},
    {u"CADASTRO BANCO", u"CONTATOS-BANCO", true},
    {u"CADASTRO ADMINISTRADORA", u"CONTATOS-ADMINISTRADORA", true},
    {u"CADASTRO CONTADOR", u"CONTATOS-CONTADOR", true},
    {u"CADASTRO PS PUBLICO", u"CONTATOS-PS PUBLICO", true},
    {u"CADASTRO PSSERVIÇO", u"CONTATOS-PS SERVIÇO", true},
    {u"CADASTRO CARTORIO", u"CONTATOS-CARTORIO", true},
    {u"CADASTRO SEGURADORA", u"CONTATOS-SEGURADORA", false},
    {u"CADASTRO AGENTE IMOBILIARIO", u"CONTATOS-AGENTE IMOBILIARIO", false},
    {u"CADASTRO SINDICATO", u"CONTATOS-SINDICATO", true},
};

const Abridor *abridor(const QString &titulo)
{
    // A plain scan is enough for so short a table. The pointer returned refers to static storage,
    // so it stays valid for the life of the program.
    for (const Abridor &a : abridores)
        if (titulo == QStringView(a.titulo))
            return &a;
    // The screen's own title "CADASTRO CONTATO" also ends here, as it is no registry; callers must
    // test for null.
    return nullptr;
}

using Cabecalho = ui::Grade::Cabecalho;
constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;

// The contact's party: a client or a supplier, by its registered name.
FonteParte fonteContato()
{
    // The panel knows nothing of where names come from: it calls these two functions, one to list
    // the names of a type and one to turn a chosen name into a party.
    FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) {
        // The flag tells an unknown party type from a known type that has no parties yet. Both
        // could give an empty list, but only the unknown type is reported.
        bool tipoEncontrado = false;
        const QStringList lista = partesDoTipo(tipo, &tipoEncontrado);
        if (!tipoEncontrado) {
            ui::MSG(QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"), QString(), nomes->window());
            return;
        }
        // Names are appended; this function does not empty the combo first.
        nomes->addItems(lista);
    };
    f.localizar = [](const QString &tipo, const QString &nome) -> std::optional<ParteDoNome> {
        // A name with no party behind it yields an empty optional rather than a party with blank
        // codes, and the panel has to deal with that case.
        const std::optional<ParteContato> p = parteDoContato(tipo, nome);
        if (!p)
            return std::nullopt;
        // The values are given by position, so their order has to follow the members of
        // ParteDoNome.
        return ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ, p->RAZAO_SOCIAL};
    };
    return f;
}

} // namespace

// The order of the initialisers matters. LBLIDtRS and LBLCRS are references into PAINEL->parte,
// and FRACONSULTAR takes the same parte, so PAINEL has to exist before them. C++ follows the order
// of declaration in the class, not the order written here, so moving these members in the header
// could bind the references through a pointer that is not set yet.
SIS_FRMCADASTRO_CONTATO::SIS_FRMCADASTRO_CONTATO(const db::Sessao &sessao, const QString &tituloOpener,
                                                 const QString &idtRS, DonoContatos *dono, QWidget *pai)
    : ui::Tela(u'S', 183, sessao, pai),
      PAINEL(new PainelParte(sessao, fonteContato(), PainelParte::Exibicao::Alternada, corpo())),
      LBLIDtRS(PAINEL->parte.IDtRS),
      LBLCRS(PAINEL->parte.CRS),
      FRADADOS(new FormularioContato(*this, corpo())),
      FRACONSULTAR(new PesquisaContato(*this, PAINEL->parte, corpo())),
      dono_(dono),
      idtRSAbridor_(idtRS)
{
    renomearProcedimento(ui::proc::BTAJUDA_Click, QStringLiteral("S-0183-00100"), QStringLiteral("BTAJUDA_Click "));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("S-0183-00101"), QStringLiteral("BTCANCELAR_Click"));
    // Only the starting caption: a registry found in the abridores table replaces it with its own.
    setWindowTitle(QStringLiteral("CADASTRO DE CONTATOS "));
    resize(1000, 660);

    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("INFORME A OPÇÃO"));
    LBLAJUDA = kit::legenda(FRAOPCAO, QStringLiteral("SELECIONE UMA DAS OPÇOES E TECLE ENTER"), "LBLAJUDA");
    LBLAJUDA->setWordWrap(true);
    // The action combo sits inside its frame; the help line under it.
    linhaAcao()->removeWidget(CMBSEL);
    {
        // Adding CMBSEL to this layout also makes FRAOPCAO its parent, so hiding or disabling the
        // frame acts on the combo too.
        auto *l = new QVBoxLayout(FRAOPCAO);
        l->addWidget(CMBSEL, 0, Qt::AlignLeft);
        l->addWidget(LBLAJUDA);
    }

    // The branch picker knows this screen by its own title.
    PAINEL->definirTituloFilial(LBLFORMULARIO);
    PAINEL->FRAMOSTRARRS->setTitle(QStringLiteral("CONTATO DO CLIENTE"));
    // The frame shows the party's name alone, in the label's own letters.
    PAINEL->LBLTIPORAZAO->hide();
    PAINEL->definirFonteDoNome(false);
    // From here on the pointers are second names for controls that belong to the three parts.
    // Nothing is copied, so a change made through either name shows in both.
    FRARAZAO = PAINEL->FRARAZAO;
    FRAMOSTRARRS = PAINEL->FRAMOSTRARRS;
    CMBTIPORAZAO = PAINEL->CMBTIPORAZAO;
    CMBRAZAOSOCIAL = PAINEL->CMBRAZAOSOCIAL;
    LBLRAZAOSOCIAL = PAINEL->LBLRAZAOSOCIAL;
    TXTCONTATO = FRADADOS->TXTCONTATO;
    TXTEMAIL = FRADADOS->TXTEMAIL;
    CMBCONTATO = FRADADOS->CMBCONTATO;
    CMBCARGO = FRADADOS->CMBCARGO;
    MSKTELEFONE = FRADADOS->MSKTELEFONE;
    MSKCELULAR8 = FRADADOS->MSKCELULAR8;
    MSKCELULAR9 = FRADADOS->MSKCELULAR9;
    MSKNASCIMENTO = FRADADOS->MSKNASCIMENTO;
    OPT8 = FRADADOS->OPT8;
    OPT9 = FRADADOS->OPT9;
    BTTELEFONE = FRADADOS->BTTELEFONE;
    BTCOMUNICACAO = FRADADOS->BTCOMUNICACAO;
    GRIDFONE = FRADADOS->GRIDFONE;
    GRIDCOM = FRADADOS->GRIDCOM;
    BTPESQUISAR = FRACONSULTAR->BTPESQUISAR;
    GRIDCONTATO = FRACONSULTAR->GRIDCONTATO;
    // The search button stands in the screen's row of buttons.
    linhaBotoes()->insertWidget(0, BTPESQUISAR);
    // The action, the party type, the job title and the contact type come from
    // their lists only: typing picks nothing.
    for (QComboBox *c : {CMBSEL, CMBTIPORAZAO, CMBCARGO, CMBCONTATO})
        ui::eventos::semDigitacao(c);

    GRIDDADOS = nomeado(new ui::Grade(corpo()), "GRIDDADOS");
    LBLITG = kit::legenda(corpo(), QStringLiteral("QTDE DE ITENS SELECIONADOS"), "LBLITG");
    LBLITG->hide();

    // The form, the search and GRIDDADOS all have stretch 1, yet they do not compete for space:
    // MOSTRAR_OBJETOS shows at most one of the three in a mode.
    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(PAINEL);
    raiz->addWidget(FRADADOS, 1);
    raiz->addWidget(FRACONSULTAR, 1);
    raiz->addWidget(GRIDDADOS, 1);
    raiz->addWidget(LBLITG);

    // The save and cancel buttons carry this screen's own names.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtAlterar);
    botao(Botao::BtExcluir)->setText(QStringLiteral("Excluir"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); });
    });
    // The form only announces that phones or communications were asked for. The screen opens the
    // sub-screen, since it alone holds the step and the chosen action.
    connect(FRADADOS, &FormularioContato::fonesPedidos, this, [this] {
        guardar(proc::BTTELEFONE_Click, QStringLiteral("BTTELEFONE_Click"), [this] { BTTELEFONE_Click(); });
    });
    connect(FRADADOS, &FormularioContato::comunicacoesPedidas, this, [this] {
        guardar(proc::BTCOMUNICACAO_Click, QStringLiteral("BTCOMUNICAÇÃO_Click"), [this] { BTCOMUNICACAO_Click(); });
    });
    // The activated signal is sent for a choice by the user and not for setCurrentIndex or a
    // refill by code, so loading the lists does not set off a party lookup.
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(proc::CMBTIPORAZAO_Click, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(proc::CMBRAZAOSOCIAL_Click, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); });
    });
    connect(FRACONSULTAR, &PesquisaContato::contatoEscolhido, this, &SIS_FRMCADASTRO_CONTATO::contatoEscolhido);
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] {
            // Row 0 is the header, so a grid with one row has no contacts, and a click on the
            // header must not be read as a contact code.
            const int linha = GRIDDADOS->linhaAtual();
            if (GRIDDADOS->linhas() <= 1 || linha < 1)
                return;
            FRADADOS->LBLCODCTATO->setText(GRIDDADOS->texto(linha, 0));
            // Only maintenance opens the clicked contact; in other steps the click just writes its
            // code to the form.
            if (PSE == PASSO_MANUTENCAO)
                reiniciarEm(modo::SEL);
        });
    });

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this, &tituloOpener] {
        // The opener's title and party type go in before the restart because the overrides read
        // them at once, for the actions offered, the contact group and the frames shown. The
        // restart belongs in this constructor's body: during the base constructor, virtual calls
        // would not reach this class's overrides.
        LBLOUTROFORM = tituloOpener;
        // Writes through the reference into PAINEL->parte, so the panel sees the opener's party
        // type as well.
        LBLIDtRS = idtRSAbridor_;
        reiniciarEm(modo::INICIAR);
    });
}

// --- template -----------------------------------------------------------------

QString SIS_FRMCADASTRO_CONTATO::grupoDeContatos() const
{
    // Type "3" gives group "P" and any other value gives "E", including the empty type passed when
    // the screen opens under its own title.
    return LBLIDtRS == u"3" ? QStringLiteral("P") : QStringLiteral("E");
}

void SIS_FRMCADASTRO_CONTATO::LIMPAR_CAMPOS()
{
    // The party is forgotten only on a return to the start. Other modes keep it, because the
    // contact being added or edited still has to be saved under that party.
    if (LBLPROCESSO == modo::INICIAR) {
        CMBSEL->setCurrentIndex(-1);
        // This empties PAINEL->parte.CRS too. Until a party is set again, by the chooser or by
        // IDENTIFICAR_OUTRO_FORMULARIO, CONSISTE refuses a save.
        LBLCRS.clear();
        LBLRAZAOSOCIAL->clear();
        FRADADOS->LBLDTATUALIZA->clear();
        FRADADOS->LBLDTCADASTRO->clear();
    }
    FRACONSULTAR->limpar();
    FRADADOS->limpar();
}

void SIS_FRMCADASTRO_CONTATO::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    // An undocumented procedure (process 0) has no steps either: the filler says so.
    preencherAcoes();
    guardar(proc::IDENTIFICAR_OUTRO_FORMULARIO, QStringLiteral("IDENTIFICAR_OUTRO_FORMULARIO"),
            [this] { IDENTIFICAR_OUTRO_FORMULARIO(); });
}

void SIS_FRMCADASTRO_CONTATO::IDENTIFICAR_OUTRO_FORMULARIO()
{
    // The party comes from the registry that opened the screen.
    const Abridor *a = abridor(LBLOUTROFORM);
    // Both parts are needed: the table gives the caption and dono_ gives the party. Under the
    // screen's own title there is neither, and the party waits for the chooser.
    if (!a || !dono_)
        return;
    setWindowTitle(QString::fromUtf16(a->legenda));
    LBLRAZAOSOCIAL->setText(dono_->nomeParteContato());
    // Goes into the shared party data, where CONSISTE, the save and the communications list read
    // it.
    LBLCRS = dono_->codigoParteContato();
}

void SIS_FRMCADASTRO_CONTATO::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::INICIAR) {
        CMBSEL->clear();
        // The third action depends on the opener: under its own title the screen consults the
        // contacts of all parties, while a registry gets the plain consult.
        CMBSEL->addItems({acaoCadastrar, acaoManutencao, tituloProprioAberto() ? acaoGeral : acaoConsultar});
        CMBSEL->setCurrentIndex(-1);
    } else if ((LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::INCLUIR) &&
               (PSE == PASSO_CADASTRAR || PSE == PASSO_MANUTENCAO)) {
        // ALTERAR is not among the modes tested because it is entered from SEL through the edit
        // button, after these lists were filled. The consult steps do not load them either.
        FRADADOS->carregarListas(grupoDeContatos());
        if (tituloProprioAberto())
            PAINEL->definirTipos(tiposDeParte());
    } else if (LBLPROCESSO == modo::INFORMAR) {
        // The flag is false for party type "3", the same test that decides in MOSTRAR_OBJETOS
        // whether the search shows the job title.
        FRACONSULTAR->carregarListas(grupoDeContatos(), LBLIDtRS != u"3");
    }
}

void SIS_FRMCADASTRO_CONTATO::MOSTRAR_BOTOES()
{
    // Everything is hidden first, so each mode lists only what it wants and no button is left over
    // from the mode before.
    for (Botao b : {Botao::BtAlterar, Botao::BtExcluir, Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR})
        botao(b)->hide();
    botao(Botao::BTAJUDA)->show();
    auto mostrar = [this](std::initializer_list<Botao> bs) {
        for (Botao b : bs)
            botao(b)->show();
    };
    if (LBLPROCESSO == modo::INICIAR) {
        mostrar({Botao::BTSAIR});
    } else if (LBLPROCESSO == modo::INCLUIR || LBLPROCESSO == modo::ALTERAR) {
        mostrar({Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR});
    } else if (LBLPROCESSO == modo::SEL) {
        // Edit and delete are added in the maintenance step only; a contact opened from a consult
        // can be cancelled or left, not changed.
        mostrar({Botao::BtCancelar, Botao::BTSAIR});
        if (PSE == PASSO_MANUTENCAO)
            mostrar({Botao::BtExcluir, Botao::BtAlterar});
    } else if (LBLPROCESSO == modo::INFORMAR) {
        mostrar({Botao::BTSAIR, Botao::BtCancelar});
    }
}

void SIS_FRMCADASTRO_CONTATO::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    // Hidden here, not with the buttons: the search mode's phone filter below shows it.
    BTPESQUISAR->hide();
    FRAOPCAO->show();
    // Same approach as for the buttons: what depends on the mode is hidden here and each branch
    // shows its own part. The two cell phone boxes are included, which is why each branch that
    // shows the form calls mostrarCelular() afterwards.
    for (QWidget *w : std::initializer_list<QWidget *>{GRIDDADOS, FRADADOS, FRARAZAO, FRAMOSTRARRS, FRACONSULTAR,
                                                       MSKCELULAR8, MSKCELULAR9})
        w->hide();
    FRADADOS->mostrarPessoa(false);
    FRACONSULTAR->mostrarCargo(LBLIDtRS != u"3");
    // False only for the employee registry. CONSISTE makes the same title test, so the fields
    // shown and the fields checked must change together.
    const bool pessoa = LBLOUTROFORM != u"CADASTRO FUNCIONARIO";

    if (LBLPROCESSO == modo::INICIAR) {
        GRIDDADOS->show();
        guardar(proc::AJUSTAR_GRID, QStringLiteral("AJUSTAR_GRID"), [this] { AJUSTAR_GRID(); });
        CMBSEL->setEnabled(true);
        // The help line keeps what the last mode wrote.
        ui::primeiroNaTabulacao(TXTCONTATO);
    } else if (LBLPROCESSO == modo::INFORMAR) {
        FRACONSULTAR->show();
        CMBSEL->setEnabled(false);
        FRACONSULTAR->preparar();
    } else if (LBLPROCESSO == modo::INCLUIR) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS ,TECLE SALVAR PARA INCLUIR UM NOVO CONTATO -,EM MANUTENÇÃO ,"
                                         "VOCE PODE ACRESCENTAR NOVOS TELEFONES E MEIOS DE COMUNICAÇÃO."));
        tamanhoDaAjuda(8);
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        // A new contact has no code that phones or communications could hang on, so both flags are
        // off here and on in SEL and ALTERAR.
        FRADADOS->mostrarPaginas(false, false);
        FRADADOS->FRACONTATOS->setEnabled(true);
        FRADADOS->mostrarPessoa(pessoa);
        // Both dates start as the session's date. ALTERAR rewrites only the update date, so the
        // registration date of an existing contact stays as it was loaded.
        FRADADOS->LBLDTATUALIZA->setText(texto::FORMATAR_DATA(sessao().data));
        FRADADOS->LBLDTCADASTRO->setText(texto::FORMATAR_DATA(sessao().data));
        CMBSEL->setEnabled(false);
        (tituloProprioAberto() ? FRARAZAO : FRAMOSTRARRS)->show();
        // Chosen before mostrarCelular() so that a new contact starts from this option and not
        // from the one left by the last contact.
        OPT8->setChecked(true);
        FRADADOS->mostrarCelular();
        FRADADOS->TABCONTATO->setCurrentIndex(0);
        ui::primeiroNaTabulacao(TXTCONTATO);
        TXTCONTATO->setFocus();
    } else if (LBLPROCESSO == modo::ALTERAR) {
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        FRADADOS->mostrarPaginas(true, true);
        FRADADOS->FRACONTATOS->setEnabled(true);
        FRADADOS->mostrarPessoa(pessoa);
        FRADADOS->LBLDTATUALIZA->setText(texto::FORMATAR_DATA(sessao().data));
        CMBSEL->setEnabled(false);
        // An edit shows the fixed party frame even under the screen's own title: the chooser
        // appears only for a new contact.
        FRAMOSTRARRS->show();
        FRADADOS->mostrarCelular();
        ui::primeiroNaTabulacao(TXTCONTATO);
        TXTCONTATO->setFocus();
    } else if (LBLPROCESSO == modo::SEL) {
        if (PSE == PASSO_MANUTENCAO) {
            LBLAJUDA->setText(QStringLiteral("TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO,TECLE EXCLUIR PARA "
                                             "ELIMINAR O CONTATO,OU TECLE CANCELAR PARA REINICIAR O PROCESSO ,"
                                             "OU SAIR PARA SAIR DA PAGINA."));
            tamanhoDaAjuda(8);
        } else {
            LBLAJUDA->setText(QStringLiteral("TECLE CANCELAR PARA REINICIAR O PROCESSO ,OU SAIR PARA SAIR DA "
                                             "PAGINA DE CADASTRO"));
        }
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        FRADADOS->mostrarPaginas(true, true);
        // The form itself stays enabled and only this inner frame is locked, so the rest of the
        // form can still be used while the contact's data cannot be typed over.
        FRADADOS->FRACONTATOS->setEnabled(false);
        FRADADOS->mostrarPessoa(pessoa);
        // Both lists are read again on each entry into SEL, so they belong to the contact just
        // picked and not to the one shown before.
        CARREGAR_GRIDFONE();
        CARREGAR_GRIDCOM();
        FRAMOSTRARRS->show();
        FRADADOS->mostrarCelular();
    }
}

QString SIS_FRMCADASTRO_CONTATO::modoDoPasso(qint32 pse)
{
    // Step 76 gives INCLUIR, while 77, 78 and 79 give INFORMAR. Any other number returns the
    // current mode, so an unknown step moves the screen nowhere.
    if (pse == PASSO_CADASTRAR)
        return modo::INCLUIR.toString();
    if (pse == PASSO_MANUTENCAO || pse == PASSO_CONSULTAR || pse == PASSO_CONSULTA_GERAL)
        return modo::INFORMAR.toString();
    return LBLPROCESSO;
}

void SIS_FRMCADASTRO_CONTATO::MOSTRAR_DADOS()
{
    FRADADOS->mostrarContato();
}

std::optional<ui::Inconsistencia> SIS_FRMCADASTRO_CONTATO::CONSISTE()
{
    // Only the two modes that write a contact are checked; the others pass with no inconsistency.
    if (LBLPROCESSO != modo::INCLUIR && LBLPROCESSO != modo::ALTERAR)
        return std::nullopt;
    // The party comes before the fields, since a contact without one could not be saved whatever
    // else was typed. Under the screen's own title this is also what stops a save made before a
    // party is chosen.
    if (LBLCRS.isEmpty())
        return ui::Inconsistencia{
            QStringLiteral("FAVOR PRIMEIRO CADASTRAR O CLIENTE E APOS O CADASTRO INCLUA OS NOVOS CONTATOS"), nullptr, {}};
    return FRADADOS->verificar(LBLOUTROFORM == u"CADASTRO FUNCIONARIO");
}

// --- party chooser --------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::CMBTIPORAZAO_Click()
{
    PAINEL->CMBTIPORAZAO_Click();
}

void SIS_FRMCADASTRO_CONTATO::CMBRAZAOSOCIAL_Click()
{
    // With no name there is nothing to look up: the focus returns to the combo and the party held
    // so far is left alone.
    if (CMBRAZAOSOCIAL->currentText().isEmpty()) {
        CMBRAZAOSOCIAL->setFocus();
        return;
    }
    PAINEL->CMBRAZAOSOCIAL_Click();
    // The chosen party takes the chooser's place, found or not: the chooser comes
    // back with Cancel.
    PAINEL->mostrarEscolhida();
    botao(Botao::BtCancelar)->show();
}

void SIS_FRMCADASTRO_CONTATO::tamanhoDaAjuda(int pontos)
{
    // The font is copied, changed and set back, which keeps the family and weight of the label and
    // alters only its size.
    QFont f = LBLAJUDA->font();
    f.setPointSize(pontos);
    LBLAJUDA->setFont(f);
}

// --- save, delete -----------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::BTSALVAR_Click()
{
    // consistir() is the base's side of the check and CONSISTE supplies the rules; on false the
    // screen stays as it is, with the typed data in place.
    if (!consistir())
        return;
    // An edit of a contact deleted meanwhile on another workstation is refused.
    std::optional<db::Aviso> recusa;
    guardar(proc::GRAVAR_SIS_RAZAO_CONTATO, QStringLiteral("GRAVAR_SIS_RAZAO_CONTATO"), [this, &recusa] {
        // The form knows the contact but not its party, so the party code and type are added here
        // from the shared data.
        DadosContato d = FRADADOS->dados();
        d.crs = LBLCRS;
        d.idtRS = LBLIDtRS;
        // Code 0 asks for a new contact. In step 76 the call gets 0 whatever the form shows; in
        // step 77 with contact 12 on screen it gets 12.
        recusa = GRAVAR_SIS_RAZAO_CONTATO(d, PSE == PASSO_CADASTRAR ? 0 : FRADADOS->contatoAtual(), sessao()).aviso;
    });
    if (recusa) {
        ui::mostrarAviso(*recusa, this);
        return;
    }
    // Under its own title the screen closes after a save. Opened by a registry, it returns to the
    // start, ready for another contact of the same party.
    if (tituloProprioAberto()) {
        BTSAIR_Click();
        return;
    }
    const Abridor *a = abridor(LBLOUTROFORM);
    // Done before the restart, so the registry behind this window already lists the saved contact.
    if (a && a->recarrega && dono_)
        dono_->CARREGAR_GRIDCONTATO();
    reiniciarEm(modo::INICIAR);
}

void SIS_FRMCADASTRO_CONTATO::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

void SIS_FRMCADASTRO_CONTATO::BtExcluir_Click()
{
    // The mode is set directly and not through reiniciarEm(), so nothing is cleared or redrawn and
    // the contact to delete is still in the form for contatoAtual().
    LBLPROCESSO = modo::EXCLUIR.toString();
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTATO ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    // A refused deletion ends here with the contact still on screen; only an accepted one goes on
    // to the reset.
    if (!ui::aceitar(excluirContato(FRADADOS->contatoAtual()), this))
        return;
    BtCancelar_Click();
}

// --- lists ----------------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::AJUSTAR_GRID()
{
    // The code must stay in the first column, because the click handler of GRIDDADOS reads column
    // 0 as the contact. The table is static, so it is built once although the headings are set on
    // each return to the start.
    static const Cabecalho colunas[] = {{u"CTATO", 1000, centro},         {u"NOME DO CONTATO", 5000, esquerda},
                                        {u"TELEFONE", 1000, centro},      {u"CELULAR", 1000, centro},
                                        {u"EMAIL", 3000, esquerda},       {u"TIPO DE CONTATO", 2000, esquerda},
                                        {u"CARGO", 2500, esquerda},       {u"ANIVERSARIO", 1500, centro},
                                        {u"ATUALIZADA", 1500, centro},    {u"CADASTRO", 1500, centro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

void SIS_FRMCADASTRO_CONTATO::contatoEscolhido(const QString &codigo)
{
    // Written before the restart, since entering SEL loads the phones and communications of the
    // contact in the form.
    FRADADOS->LBLCODCTATO->setText(codigo);
    reiniciarEm(modo::SEL);
}

// --- sub-screens ----------------------------------------------------------------

void SIS_FRMCADASTRO_CONTATO::abrirSubCadastro(bool fones)
{
    // Prepares what both sub-screens receive: who opens them, the contact they work on and the
    // action they start in. Each action here maps to the matching one there, so adding a contact
    // opens the sub-screen in INCLUIR and maintenance opens it in ALTERAR.
    AberturaSubCadastro a;
    a.titulo = LBLFORMULARIO;
    // The field named crs carries the contact's code here, not the party's, and razaoSocial
    // carries the contact's name.
    a.crs = QString::number(FRADADOS->contatoAtual());
    a.razaoSocial = TXTCONTATO->text();
    if (fones) {
        // Phones go by the action text shown in CMBSEL, while the communications below go by the
        // step number. A new action has to be handled in both forms.
        const QString acao = CMBSEL->currentText();
        if (acao == acaoCadastrar) {
            a.selecao = QStringLiteral("IRS96-CADASTRAR IDFONE");
            a.processo = modo::INCLUIR.toString();
        } else if (acao == acaoManutencao) {
            a.selecao = QStringLiteral("ERS96-MANUTENÇÃO IDFONE");
            a.processo = modo::ALTERAR.toString();
        } else if (acao == acaoConsultar) {
            return;
        }
        // The screen is passed both as the list to reload after a change, through ListaFones, and
        // as the parent widget.
        abrirSisSubfrmCadastroIdfone(sessao(), a, this, this);
        return;
    }
    if (PSE == PASSO_CADASTRAR) {
        a.selecao = QStringLiteral("CRS97-CADASTRAR IDCOM");
        a.processo = modo::INCLUIR.toString();
    } else if (PSE == PASSO_MANUTENCAO) {
        a.selecao = QStringLiteral("ERS97-MANUTENÇÃO IDCOM");
        a.processo = modo::ALTERAR.toString();
    } else {
        // Consult steps reach this point, so no communications are opened for editing from them.
        return;
    }
    abrirSisSubfrmCadastroIdcom(sessao(), a, this, this);
}

void SIS_FRMCADASTRO_CONTATO::BTTELEFONE_Click()
{
    // "NOVO" until a contact is picked: nothing to own the phones yet.
    if (FRADADOS->contatoAtual() == 0)
        return;
    abrirSubCadastro(true);
}

void SIS_FRMCADASTRO_CONTATO::BTCOMUNICACAO_Click()
{
    // Same rule as for the phones: code 0 means no saved contact, and a communication would have
    // no owner.
    if (FRADADOS->contatoAtual() == 0)
        return;
    abrirSubCadastro(false);
}

void abrirSisFrmCadastroContato(const db::Sessao &sessao, QWidget *pai)
{
    // Passing the screen's own title as the opener's is what makes tituloProprioAberto() true,
    // which turns on the party chooser and the general consult.
    auto *tela = new SIS_FRMCADASTRO_CONTATO(sessao, SIS_FRMCADASTRO_CONTATO::tituloProprio(), QString(), nullptr, pai);
    // The screen is created with new and destroys itself when closed, so no caller has to delete
    // it or may keep its pointer past that point.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

void abrirSisFrmCadastroContato(const db::Sessao &sessao, const QString &tituloRegistro, const QString &idtRS,
                                DonoContatos &registro, QWidget *pai)
{
    // Only the address of the registry is kept, in dono_, so the registry has to live at least as
    // long as this screen.
    auto *tela = new SIS_FRMCADASTRO_CONTATO(sessao, tituloRegistro, idtRS, &registro, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::partes
