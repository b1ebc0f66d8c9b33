/*
 * Lets the user list, add, change and delete either the phones or the other communication channels
 * of one owner, with one body serving both screens. The flag fones_ is fixed at construction and
 * picks the controls, tables, titles and error numbers. LBLPROCESSO holds the mode, and the
 * template overrides decide from it which frame, buttons and data are shown. A click in the list
 * stores the row's code in LBLID and moves to SEL, from where the record can be changed (REPARO)
 * or deleted. After a successful save or delete the opener's own list is reloaded, if its title is
 * among those that keep one.
 */
#include "parties/sis_subfrmcadastro_idfone.h"

#include "parties/contatos_dados.h"
#include "parties/receptores.h"

#include "core/db/configuracao.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// Mode words of this screen.
namespace modo {
using namespace ui::modo;
// Editing of a record already on screen: fields enabled, save and cancel shown. It differs from
// ALTERAR, which only brings back the list so that a record can be chosen.
constexpr QStringView REPARO = u"REPARO";
} // namespace modo

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int OPT8_Click = 14;
constexpr int OPT9_Click = 15;
constexpr int BtAJUDA = 21;
constexpr int CMBOPERADORA_Click = 23;
constexpr int BtExcluir_Click = 105;
} // namespace proc

const QString tituloAtencao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
// Compared with the opener's title in recarregarAbridor, so it must match that title letter for
// letter.
const QString tituloContato = QStringLiteral("CADASTRO CONTATO");

// Error-tag numbers of the procedures that differ between the two screens.
struct Numeros {
    // Filled by position in the two constants below, so a new or moved member means reordering
    // both of them.
    int gravar, gridClick, ajustar, carregar, cadastro, incluir, tipo;
    // Plain ASCII text, because the click handler reads it with QString::fromLatin1.
    const char *nomeGridClick;
};
// By position, a phone list load is reported as 17 and BTINCLUIR as 21; on the channel screen the
// same two are 13 and 18.
constexpr Numeros numerosFone{9, 11, 16, 17, 18, 21, 24, "GRIDFONE_Click"};
constexpr Numeros numerosCom{9, 11, 12, 13, 15, 18, 20, "GRIDDADOS_Click"};

// The kind and carrier lists are typed into and show at least 24 characters.
constexpr kit::Lista kLista{.largura = 24, .digitavel = true, .cresce = true};

} // namespace

// Builds either screen. The list pointers are kept and called after a save or delete, so the
// opener's list must still exist then; either may be null, and then nothing is reloaded. The mode
// is started last, once every control exists.
SubCadastroFoneCom::SubCadastroFoneCom(bool fones, const db::Sessao &sessao, const AberturaSubCadastro &abertura,
                                       ListaFones *listaFones, ListaComunicacoes *listaComunicacoes, QWidget *pai)
    : ui::Tela(u'S', fones ? 185 : 182, sessao, pai),
      LBLFORMULARIO(fones ? QStringLiteral("CADASTRO IDFONE") : QStringLiteral("CADASTRO IDCOM")), fones_(fones),
      listaFones_(listaFones), listaComunicacoes_(listaComunicacoes)
{
    if (fones_) {
        renomearProcedimento(ui::proc::MOSTRAR_BOTOES, QStringLiteral("S-0185-00005"), QStringLiteral("MOSTRAR_BOTAO"));
    } else {
        renomearProcedimento(ui::proc::MOSTRAR_DADOS, QStringLiteral("S-0182-000012"), QStringLiteral("MOSTRAR_DADOS"));
        renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("S-0182-00101"), QStringLiteral("BTCANCELAR_Click"));
    }
    // These two keep the tag that etiqueta() already gives them; only the name changes.
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"));
    renomearProcedimento(ui::proc::BTSALVAR_Click, etiqueta(ui::proc::BTSALVAR_Click), QStringLiteral("BtSalvar_Click"));
    const Numeros &n = fones_ ? numerosFone : numerosCom;
    setWindowTitle(fones_ ? QStringLiteral("CADASTRO DE TELEFONE") : QStringLiteral("CADASTRO DE COMUNICAÇÃO"));
    resize(760, 520);
    // No action list on these screens.
    CMBSEL->hide();

    FRADADOS = kit::quadro(corpo(), "FRADADOS");
    auto *f = new QFormLayout(FRADADOS);
    CMBTIPO = kit::lista(FRADADOS, fones_ ? "CMBTIPOFONE" : "CMBTIPOCOM", kLista);
    // The user may type a name that is not in the list, so the length is limited on the line edit
    // itself.
    CMBTIPO->lineEdit()->setMaxLength(60); // NOME_IDFONE, NOME_IDCOM
    f->addRow(fones_ ? QStringLiteral("TIPO DE FONE .:") : QStringLiteral("TIPO DE COMUNICAÇÃO .:"), CMBTIPO);
    // These controls are created for the phone screen only. Any method that touches them must
    // first check fones_ or be reachable only from the phone screen, as the carrier and digit
    // handlers are.
    if (fones_) {
        CMBOPERADORA = kit::lista(FRADADOS, "CMBOPERADORA", kLista);
        CMBOPERADORA->lineEdit()->setMaxLength(60); // NOME_OPERADORA
        TXTDDD = kit::caixa(FRADADOS, "TXTDDD", {.maximo = 2});
        TXTDDD->setMaximumWidth(50); // any character is taken as typed
        OPT8 = kit::opcao(FRADADOS, "OPT8", QStringLiteral("8 DIGITOS"));
        OPT9 = kit::opcao(FRADADOS, "OPT9", QStringLiteral("9 DIGITOS"));
        // The two masks differ in length, dots included: 4 + 1 + 4 = 9 characters here and 1 + 1 +
        // 4 + 1 + 4 = 11 in the next. MOSTRAR_DADOS relies on that to tell which box a stored
        // number belongs to.
        MSKFONE = kit::caixaMascara(FRADADOS, "MSKFONE", u"____.____");
        MSKCELULAR = kit::caixaMascara(FRADADOS, "MSKCELULAR", u"_.____.____");
        // The option and the visible box must agree from the start. Checking an option from code
        // does not emit clicked, so the handlers connected below do not run and the other box is
        // hidden by hand.
        OPT8->setChecked(true);
        MSKCELULAR->hide();
        auto *numero = new QHBoxLayout;
        numero->addWidget(MSKFONE);
        numero->addWidget(MSKCELULAR);
        numero->addWidget(OPT8);
        numero->addWidget(OPT9);
        numero->addStretch(1);
        f->addRow(QStringLiteral("OPERADORA .:"), CMBOPERADORA);
        f->addRow(QStringLiteral("DDD .:"), TXTDDD);
        f->addRow(QStringLiteral("NUMERO .:"), numero);
    } else {
        TXTCOMUNICA = kit::caixa(FRADADOS, "TXTCOMUNICA", {.maximo = 50});
        f->addRow(QStringLiteral("COMUNICAÇÃO .:"), TXTCOMUNICA);
    }
    TXTOBSERVACAO = kit::texto(FRADADOS, "TXTOBSERVACAO");
    TXTOBSERVACAO->setMaximumHeight(80);
    // QPlainTextEdit has no maximum length of its own, so a filter sets the limit.
    ui::filtros::limitar(TXTOBSERVACAO, 255);
    f->addRow(QStringLiteral("OBSERVAÇÃO .:"), TXTOBSERVACAO);
    LBLRAZAOSOCIAL = kit::rotulo(FRADADOS, "LBLRAZAOSOCIAL");
    f->addRow(QStringLiteral("RAZÃO SOCIAL  .:"), LBLRAZAOSOCIAL);
    // Being inside FRADADOS, this button is disabled along with the fields in SEL; there BtAlterar
    // is the way into editing.
    BTCADASTRO = kit::botao(FRADADOS, "BTCADASTRO", QStringLiteral("ALTERAR"));
    LBLAJUDA = kit::legenda(FRADADOS,
                            fones_ ? QStringLiteral("INFORME O TIPO DE TELEFONE ,A OPERADORA ,DDD E O NUMERO E TECLE "
                                                    "SALVAR PARA INCLUIR O FOME PARA A RAZAO SOCIAL,OU TECLE ALTERAR "
                                                    "PARA EDITAR UM FONE")
                                   : QStringLiteral("INFORME O TIPO DE COMUNICAÇÃO E O NUMERO ,OBSERVAÇÃO SE TIVER,OU "
                                                    "TECLE ALTERAR PARA EDITAR UM REGISTRO EXISTENTE"),
                            "LBLAJUDA", {.quebra = true});
    f->addRow(BTCADASTRO, LBLAJUDA);

    FRAGRID = kit::quadro(corpo(), "FRAGRID");
    GRID = ui::nomeado(new ui::Grade(FRAGRID), fones_ ? "GRIDFONE" : "GRIDCOM");
    BTINCLUIR = kit::botao(FRAGRID, "BTINCLUIR", QStringLiteral("INCLUIR"));
    // The channel screen's list carries the phone screen's hint word for word.
    auto *dica = kit::legenda(FRAGRID,
                              QStringLiteral("DE UM DUPLO CLICK NA GRID PARA SELECIONAR O ITEM PARA ALTERAR "
                                             ",SE DESEJAR TECLE INCLUIR PARA INCLUIR UM NOVO TELEFONE"),
                              nullptr, {.quebra = true});
    auto *g = new QGridLayout(FRAGRID);
    g->addWidget(GRID, 0, 0, 1, 2);
    g->addWidget(dica, 1, 0);
    g->addWidget(BTINCLUIR, 1, 1);

    auto *raiz = new QVBoxLayout(corpo());
    raiz->setContentsMargins(0, 0, 0, 0);
    // The entry frame keeps its height; the list, when shown, takes the rest.
    FRADADOS->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    raiz->addWidget(FRADADOS);
    raiz->addWidget(FRAGRID, 1);
    raiz->addStretch(0);

    // The save and cancel buttons carry these screens' own names.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BTSALVAR)->setToolTip(QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS"));
    botao(Botao::BtAlterar)->setToolTip(QStringLiteral("ALTERA O ITEN SELECIONADO"));
    botao(Botao::BtExcluir)->setToolTip(QStringLiteral("EXCLUI O ITEM SELECIONADO"));
    botao(Botao::BtCancelar)->setToolTip(QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    // Only the channel screen's help button opens the help window; the phone
    // screen's has no action.
    botao(Botao::BTAJUDA)->setEnabled(!fones_ && ui::ajudaDisponivel());
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));

    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click"), [this] { BtExcluir_Click(); });
    });
    // The numbers are captured by value, so the handler does not depend on the constructor's local
    // reference.
    connect(BTINCLUIR, &QPushButton::clicked, this,
            [this, n] { guardar(n.incluir, QStringLiteral("BTINCLUIR_Click"), [this] { BTINCLUIR_Click(); }); });
    connect(BTCADASTRO, &QPushButton::clicked, this,
            [this, n] { guardar(n.cadastro, QStringLiteral("BTCADASTRO_Click"), [this] { BTCADASTRO_Click(); }); });
    connect(GRID, &arv::ui::Grade::cellClicked, this, [this, n] {
        guardar(n.gridClick, QString::fromLatin1(n.nomeGridClick), [this] { GRID_Click(); });
    });
    // The signal comes from the user's choice, not from setEditText, and a name can be typed and
    // left without it. That is why BTSALVAR_Click goes through codigosDosNomes before it reads the
    // codes.
    connect(CMBTIPO, &QComboBox::activated, this, [this, n] {
        guardar(n.tipo, fones_ ? QStringLiteral("CMBTIPOFONE_Click") : QStringLiteral("CMBTIPOCOM_Click"),
                [this] { CMBTIPO_Click(); });
    });
    if (fones_) {
        connect(CMBOPERADORA, &QComboBox::activated, this, [this] {
            guardar(proc::CMBOPERADORA_Click, QStringLiteral("CMBOPERADORA_Click"), [this] { CMBOPERADORA_Click(); });
        });
        connect(OPT8, &QRadioButton::clicked, this,
                [this] { guardar(proc::OPT8_Click, QStringLiteral("OPT8_Click "), [this] { mostrarNumero(true); }); });
        connect(OPT9, &QRadioButton::clicked, this,
                [this] { guardar(proc::OPT9_Click, QStringLiteral("OPT9_Click"), [this] { mostrarNumero(false); }); });
        ui::filtros::enterAvanca(MSKFONE);
        ui::filtros::enterAvanca(MSKCELULAR);
    }

    // Form_Load: the opener's hand-over, then the start; the opener's mode and
    // action, when it gives one, start the screen again.
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this, &abertura] {
        // The owner's fields must be in place before the first reiniciarEm: the starting mode
        // fills the list, and CARREGAR_GRID reads LBLCRS, LBLIDtRS and LBLOUTROFORM to know whose
        // rows to fetch.
        LBLOUTROFORM = abertura.titulo;
        LBLCRS = abertura.crs;
        LBLIDtRS = abertura.idtRS;
        LBLRAZAOSOCIAL->setText(abertura.razaoSocial);
        reiniciarEm(modo::INICIAR);
        if (abertura.processo != LBLPROCESSO)
            reiniciarEm(abertura.processo);
        // Set after the restarts because MOSTRAR_OBJETOS writes its own LBLSELECAO in SEL; in this
        // order the opener's value stands.
        if (!abertura.selecao.isEmpty())
            LBLSELECAO = abertura.selecao;
    });
}

// The key that every read, write and delete here uses to find its rows. At contact level the third
// part is left empty, so LBLCRS alone names the owner; otherwise LBLIDtRS goes along with it.
DonoLista SubCadastroFoneCom::dono() const
{
    return {nivelContato(), LBLCRS, nivelContato() ? QString() : LBLIDtRS};
}

// --- template -----------------------------------------------------------------

void SubCadastroFoneCom::LIMPAR_CAMPOS()
{
    TXTOBSERVACAO->clear();
    // An empty LBLID converts to 0, which MOSTRAR_DADOS takes as no record to load.
    LBLID.clear();
    if (fones_) {
        TXTDDD->clear();
        LBLcIDFoneop.clear();
        // The masked boxes get the blank mask rather than an empty text, because CONSISTE and
        // BTSALVAR_Click recognise an unfilled number by comparing with these same values.
        MSKFONE->setText(fone8Vazio());
        MSKCELULAR->setText(fone9Vazio());
    } else {
        TXTCOMUNICA->clear();
    }
}

void SubCadastroFoneCom::IDENTIFICAR_FORMULARIO()
{
    // No action combo and no step: only the procedure's name and process.
    identificarProcedimento();
}

void SubCadastroFoneCom::CARREGAR_COMBO()
{
    // Only these two modes fill the lists. REPARO is entered from SEL through BtAlterar and works
    // with the lists filled there; the list modes do not show the entry frame at all.
    if (LBLPROCESSO != modo::SEL && LBLPROCESSO != modo::INCLUIR)
        return;
    if (fones_) {
        ui::PREENCHER_COMBO(CMBTIPO, QStringLiteral("ZTR_IDFONE"), QStringLiteral("NOME_IDfone"));
        ui::PREENCHER_COMBO(CMBOPERADORA, QStringLiteral("ZTR_IDFONE_OPERADORA"), QStringLiteral("NOME_OPERADORA"));
        CMBOPERADORA->setCurrentIndex(-1);
    } else {
        ui::PREENCHER_COMBO(CMBTIPO, QStringLiteral("ZTR_IDCOM"), QStringLiteral("NOME_IDCOM"));
    }
    // Index -1 leaves no item chosen and the edit text blank, so a new record does not start with
    // the first kind in the table and CONSISTE can notice that none was given.
    CMBTIPO->setCurrentIndex(-1);
}

void SubCadastroFoneCom::MOSTRAR_BOTOES()
{
    // All five are hidden first, so each branch below names only what its mode needs, and a mode
    // without a branch shows none of them. BTAJUDA is not part of this and keeps its state.
    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar, Botao::BTSAIR})
        botao(b)->hide();
    auto mostrar = [this](std::initializer_list<Botao> bs) {
        for (Botao b : bs)
            botao(b)->show();
    };
    if (LBLPROCESSO == modo::INICIAR || LBLPROCESSO == modo::ALTERAR)
        mostrar({Botao::BTSAIR});
    else if (LBLPROCESSO == modo::INCLUIR || LBLPROCESSO == modo::REPARO)
        mostrar({Botao::BTSALVAR, Botao::BtCancelar, Botao::BTSAIR});
    else if (LBLPROCESSO == modo::SEL)
        mostrar({Botao::BtAlterar, Botao::BtExcluir, Botao::BTSAIR});
}

// Shows the frame that belongs to the mode. Both are hidden first, so the list and the entry
// fields are never left visible together.
void SubCadastroFoneCom::MOSTRAR_OBJETOS()
{
    FRADADOS->hide();
    FRAGRID->hide();
    if (LBLPROCESSO == modo::INICIAR || LBLPROCESSO == modo::ALTERAR) {
        FRAGRID->show();
        // The list is read again each time it comes into view, so changes made since the last time
        // appear.
        CARREGAR_GRID();
    } else if (LBLPROCESSO == modo::INCLUIR) {
        FRADADOS->show();
        FRADADOS->setEnabled(true);
        if (fones_) {
            // setChecked does not emit clicked, so the matching box has to be shown explicitly.
            // Without the second call, a 9-digit phone viewed earlier would leave MSKCELULAR
            // visible under the 8-digit option.
            OPT8->setChecked(true);
            mostrarNumero(true);
        }
        CMBTIPO->setFocus();
    } else if (LBLPROCESSO == modo::SEL) {
        FRADADOS->show();
        // The record can be looked at but not typed into until BtAlterar moves to REPARO, which
        // enables the frame again.
        FRADADOS->setEnabled(false);
        LBLSELECAO = fones_ ? QStringLiteral("ERS96-MANUTENÇÃO IDFONE") : QStringLiteral("ERS97-MANUTENÇÃO IDCOM");
    } else if (LBLPROCESSO == modo::REPARO) {
        FRADADOS->show();
        FRADADOS->setEnabled(true);
    }
}

void SubCadastroFoneCom::MOSTRAR_DADOS()
{
    // toInt gives 0 for an empty or non-numeric text, so the boxes are left alone when no record
    // is selected.
    const qint32 id = LBLID.toInt();
    if (id == 0)
        return;
    if (fones_) {
        // The read is limited to this owner as well as to the code; when nothing comes back, the
        // screen stays as it is.
        const std::optional<FoneLido> l = lerFone(dono(), id);
        if (!l)
            return;
        CMBTIPO->setEditText(l->NOME_IDFONE);
        // The code comes from the stored record, not from a lookup by name. Keeping the name
        // beside it lets codigosDosNomes see that the kind was not touched and leave the record's
        // own code in place.
        LBLcID = l->cIDFONE;
        nomeDoTipo_ = l->NOME_IDFONE;
        CMBOPERADORA->setEditText(l->NOME_OPERADORA);
        LBLcIDFoneop = l->cIDFoneop;
        nomeDaOperadora_ = l->NOME_OPERADORA;
        TXTDDD->setText(l->DDD);
        if (l->FONE) {
            const QString &fone = *l->FONE;
            // The length decides, dots included: "1234.5678" has 9 characters and goes to MSKFONE,
            // while "9.1234.5678" has 11 and goes to MSKCELULAR. Any length other than 9 is
            // treated as the longer form.
            const bool oito = fone.size() == 9;
            (oito ? MSKFONE : MSKCELULAR)->setText(fone);
            (oito ? OPT8 : OPT9)->setChecked(true);
            mostrarNumero(oito);
        } else {
            // A phone stored without a number shows none: the boxes may still hold
            // another phone's, which a change would save under this one.
            MSKFONE->setText(fone8Vazio());
            MSKCELULAR->setText(fone9Vazio());
        }
        TXTOBSERVACAO->setPlainText(l->OBSERVACAO);
    } else {
        const std::optional<ComunicacaoLida> l = lerComunicacao(dono(), id);
        if (!l)
            return;
        CMBTIPO->setEditText(l->NOME_IDCOM);
        LBLcID = l->cIDCOM;
        nomeDoTipo_ = l->NOME_IDCOM;
        TXTCOMUNICA->setText(l->COMUNICACAO);
        TXTOBSERVACAO->setPlainText(l->OBSERVACAO);
    }
}

// Stops at the first missing field, in the order below, so the user gets one message at a time and
// the focus goes to the control to fill. The DDD and the observation are not required.
std::optional<ui::Inconsistencia> SubCadastroFoneCom::CONSISTE()
{
    // Only the two modes that offer the save button have anything to check.
    if (LBLPROCESSO != modo::REPARO && LBLPROCESSO != modo::INCLUIR)
        return std::nullopt;
    // The box of the information icon under the validation title; then the focus moves.
    auto falha = [this](const QString &texto, QWidget *controle) {
        ui::Mensagens::atual().mostrar(this, texto, tituloAtencao, ui::Mensagens::Icone::Informacao,
                                       ui::Mensagens::Botoes::Ok);
        return ui::Inconsistencia::jaMostrada(controle);
    };
    if (fones_) {
        if (CMBTIPO->currentText().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O TIPO DE TELEFONE!"), CMBTIPO);
        if (CMBOPERADORA->currentText().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR A OPERADORA!"), CMBOPERADORA);
        // Only the box of the chosen length is tested. A number left in the hidden box neither
        // satisfies the check nor blocks it, just as BTSALVAR_Click ignores it.
        if (OPT8->isChecked() && MSKFONE->texto() == fone8Vazio())
            return falha(QStringLiteral("FAVOR INFORMAR O NUEMERO DO TELEFONE!"), MSKFONE);
        if (OPT9->isChecked() && MSKCELULAR->texto() == fone9Vazio())
            return falha(QStringLiteral("FAVOR INFORMAR O NUEMERO DO TELEFONE!"), MSKCELULAR);
    } else {
        if (CMBTIPO->currentText().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR O TIPO DE COMUNICAÇÃO!"), CMBTIPO);
        if (TXTCOMUNICA->text().isEmpty())
            return falha(QStringLiteral("FAVOR INFORMAR OS DADOS DA COMUNICAÇÃO!"), TXTCOMUNICA);
    }
    return std::nullopt;
}

// --- list ---------------------------------------------------------------------

std::span<const ui::Grade::Cabecalho> cabecalhosFone()
{
    constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
    constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;
    // Static because the function returns a span, which only points at the array; a plain local
    // would be gone by the time the grid read it. The column order must match linhaFone, and the
    // code has to stay first because GRID_Click reads column 0.
    static const ui::Grade::Cabecalho colunas[] = {{u"IDFONE", 900, centro},    {u"TIPO DE FONE", 2000, esquerda},
                                                   {u"OPERADORA", 2000, centro}, {u"DDD", 700, centro},
                                                   {u"NUMERO", 1500, centro},    {u"OBSERVAÇÃO", 8000, esquerda}};
    return colunas;
}

std::span<const ui::Grade::Cabecalho> cabecalhosComunicacao()
{
    constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
    constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;
    // Static for the same reason as the phone headings, and in the order linhaComunicacao fills.
    static const ui::Grade::Cabecalho colunas[] = {{u"IDCOM", 900, centro},
                                                   {u"TIPO DE COM", 2000, esquerda},
                                                   {u"COMUNICAÇÃO", 3500, centro},
                                                   {u"OBSERVAÇÃO", 8000, esquerda}};
    return colunas;
}

QStringList linhaFone(const FoneLido &f)
{
    // A phone stored without a number gives an empty cell, so the observation still falls under
    // its own heading.
    return {QString::number(f.IDFONE), f.NOME_IDFONE, f.NOME_OPERADORA, f.DDD, f.FONE.value_or(QString()),
            f.OBSERVACAO};
}

QStringList linhaComunicacao(const ComunicacaoLida &c)
{
    return {QString::number(c.IDCOM), c.NOME_IDCOM, c.COMUNICACAO, c.OBSERVACAO};
}

void SubCadastroFoneCom::AJUSTAR_GRID()
{
    GRID->definirCabecalhos(fones_ ? cabecalhosFone() : cabecalhosComunicacao());
}

// Runs as two nested guarded steps, so a failure while setting the headings carries the number of
// AJUSTAR_GRID and one while reading rows carries that of the load: 16 and 17 for phones, 12 and
// 13 for channels.
void SubCadastroFoneCom::CARREGAR_GRID()
{
    const Numeros &n = fones_ ? numerosFone : numerosCom;
    guardar(n.carregar, fones_ ? QStringLiteral("CARREGAR_GRIDFONE") : QStringLiteral("CARREGAR_GRIDCOM"), [this, &n] {
        guardar(n.ajustar, fones_ ? QStringLiteral("AJUSTAR_GRIDFONE") : QStringLiteral("AJUSTAR_GRIDCOM"),
                [this] { AJUSTAR_GRID(); });
        // Without an owner there is nothing to list. The headings are set before this return, so
        // the empty grid still has its columns. The channel screen also needs an opener's title.
        if (LBLCRS.isEmpty() || (!fones_ && LBLOUTROFORM.isEmpty()))
            return;
        std::vector<QStringList> linhas;
        if (fones_) {
            for (const FoneLido &f : listarFones(dono()))
                linhas.push_back(linhaFone(f));
        } else {
            for (const ComunicacaoLida &c : listarComunicacoes(dono()))
                linhas.push_back(linhaComunicacao(c));
        }
        GRID->adicionarLinhas(linhas);
        if (!linhas.empty()) {
            GRID->show();
            GRID->setEnabled(true);
        }
    });
}

// Opens the clicked row. Row 0 holds the headings, so a list with one record has two rows and its
// record is row 1; a click on the headings or in an empty list does nothing.
void SubCadastroFoneCom::GRID_Click()
{
    const int linha = GRID->linhaAtual();
    if (GRID->linhas() <= 1 || linha < 1)
        return;
    // Stored before the restart because MOSTRAR_DADOS finds the record to show through LBLID.
    LBLID = GRID->texto(linha, 0);
    reiniciarEm(modo::SEL);
}

// --- entry --------------------------------------------------------------------

void SubCadastroFoneCom::mostrarNumero(bool oito)
{
    // Changes only which box is visible. The hidden one keeps its text, so what is saved must be
    // chosen by the option, not by which box has content.
    MSKFONE->setVisible(oito);
    MSKCELULAR->setVisible(!oito);
}

// The lists offer live kinds and carriers: a deleted row of the same name is not the one picked.
void SubCadastroFoneCom::CMBTIPO_Click()
{
    const QString texto = CMBTIPO->currentText();
    if (texto.isEmpty())
        return;
    // Turns the chosen name into its code, kept as text like the other codes on this screen. An
    // empty name returns earlier and leaves the previous code untouched.
    LBLcID = fones_ ? QString::number(db::OBTER_CODIGO(texto, QStringLiteral("ZTR_IDFONE"), QStringLiteral("NOME_IDFONE"),
                                                       QStringLiteral("cIDFONE")))
                    : QString::number(db::OBTER_CODIGO(texto, QStringLiteral("ZTR_IDCOM"), QStringLiteral("NOME_IDCOM"),
                                                       QStringLiteral("cIDCOM")));
    // Updated together with LBLcID; the pair tells codigosDosNomes which name the code stands for.
    nomeDoTipo_ = texto;
}

void SubCadastroFoneCom::CMBOPERADORA_Click()
{
    const QString texto = CMBOPERADORA->currentText();
    if (texto.isEmpty())
        return;
    // The same rule as for the kind: code and name are replaced together.
    LBLcIDFoneop = QString::number(db::OBTER_CODIGO(texto, QStringLiteral("ZTR_IDFONE_OPERADORA"),
                                                    QStringLiteral("NOME_OPERADORA"), QStringLiteral("cIDFoneop")));
    nomeDaOperadora_ = texto;
}

// Looks up again only the names that changed since their codes were set. If a record was loaded as
// kind "A" and the user typed "B", the texts differ and the code of "B" is fetched; if the text is
// still "A", the loaded code is kept.
void SubCadastroFoneCom::codigosDosNomes()
{
    // Otherwise the code of a record shown before, or of an earlier pick, would
    // be saved under the name now shown.
    if (CMBTIPO->currentText() != nomeDoTipo_)
        CMBTIPO_Click();
    if (fones_ && CMBOPERADORA->currentText() != nomeDaOperadora_)
        CMBOPERADORA_Click();
}

// --- buttons --------------------------------------------------------------------

void SubCadastroFoneCom::BTINCLUIR_Click()
{
    reiniciarEm(modo::INCLUIR);
}

void SubCadastroFoneCom::BTCADASTRO_Click()
{
    // Despite the button's caption, this does not edit the record on screen: ALTERAR shows the
    // list, where the record to change is picked.
    reiniciarEm(modo::ALTERAR);
}

void SubCadastroFoneCom::BtAlterar_Click()
{
    // LBLID still names the record shown, and BTSALVAR_Click uses it to write over that same
    // record.
    reiniciarEm(modo::REPARO);
}

// Checks, writes, reloads the opener's list and closes. A failed check or a refused write returns
// early, so the screen stays open with what was typed.
void SubCadastroFoneCom::BTSALVAR_Click()
{
    if (!consistir())
        return;
    // 0 stands for a new record. It is forced in INCLUIR so that no code from a record viewed
    // earlier can turn the inclusion into a change.
    const qint32 id = LBLPROCESSO == modo::INCLUIR ? 0 : LBLID.toInt();
    const Numeros &n = fones_ ? numerosFone : numerosCom;
    // Declared outside the guarded step, which fills it by reference, because the outcome is
    // needed after that step ends.
    db::Verificacao gravado;
    guardar(n.gravar, fones_ ? QStringLiteral("GRAVAR_SIS_RS_IDFONE") : QStringLiteral("GRAVAR_SIS_RS_IDCOM"),
            [this, id, &gravado] {
                // Must come before LBLcID and LBLcIDFoneop are read below, or a typed name would
                // be saved with the code of the previous one.
                codigosDosNomes();
                if (fones_) {
                    DadosFone d;
                    d.cIdFone = LBLcID;
                    d.cIdFoneOp = LBLcIDFoneop;
                    d.ddd = TXTDDD->text();
                    d.oitoDigitos = OPT8->isChecked();
                    const QString numero = d.oitoDigitos ? MSKFONE->texto() : MSKCELULAR->texto();
                    // A box still holding its blank mask is passed on as a null string, so the
                    // mask's placeholders are not stored as if they were a number.
                    d.fone = numero == (d.oitoDigitos ? fone8Vazio() : fone9Vazio()) ? QString() : numero;
                    d.observacao = TXTOBSERVACAO->toPlainText();
                    gravado = GRAVAR_SIS_RS_IDFONE(dono(), d, id);
                } else {
                    // Filled by position: kind code, channel text, observation.
                    gravado = GRAVAR_SIS_RS_IDCOM(dono(), {LBLcID, TXTCOMUNICA->text(), TXTOBSERVACAO->toPlainText()}, id);
                }
            });
    if (!ui::aceitar(gravado, this))
        return;
    // Done before closing, while this screen still holds the opener's title and list pointer.
    recarregarAbridor(true);
    BTSAIR_Click();
}

void SubCadastroFoneCom::BtExcluir_Click()
{
    // Only the mode word changes here; the screen is not restarted, so the record stays in view
    // behind the question and LBLID still names the one to delete.
    LBLPROCESSO = modo::EXCLUIR.toString();
    const QString pergunta = fones_ ? QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE TELEFONE ?")
                                    : QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE MEIO DE COMUNICAÇÃO ?");
    if (!ui::PERGUNTAR(pergunta, QStringLiteral("ATENÇÃO !"), this))
        return;
    const db::Verificacao excluido =
        fones_ ? excluirFone(dono(), LBLID.toInt()) : excluirComunicacao(dono(), LBLID.toInt());
    // If the delete is refused, the opener's list is not reloaded and the record stays on screen.
    if (!ui::aceitar(excluido, this))
        return;
    recarregarAbridor(false);
    // A delete ends by the cancel route, whereas a save closes the screen through BTSAIR_Click.
    BtCancelar_Click();
}

void SubCadastroFoneCom::recarregarAbridor(bool salvo)
{
    // The title only says whether the opener keeps such a list; the list is the
    // opener's own, handed over when it opened this screen.
    static const QStringList aposSalvar = {tituloContato,
                                           QStringLiteral("CADASTRO ADMINISTRADORA"),
                                           QStringLiteral("CADASTRO BANCO"),
                                           QStringLiteral("CADASTRO CONTADOR"),
                                           QStringLiteral("CADASTRO ORGAO PUBLICO"),
                                           QStringLiteral("CADASTRO SOCIO"),
                                           QStringLiteral("CADASTRO PSSERVIÇO"),
                                           QStringLiteral("CADASTRO CARTORIO")};
    // These registries follow a delete of a phone or a channel as well.
    static const QStringList aposExcluir = {QStringLiteral("CADASTRO ORGAO PUBLICO"),
                                            QStringLiteral("CADASTRO CARTORIO"), QStringLiteral("CADASTRO PSSERVIÇO")};
    // Which openers reload depends on the operation. "CADASTRO BANCO" is found only in the list
    // for saves, so a delete does not reload it; "CADASTRO CARTORIO" is in both lists; "CADASTRO
    // SINDICATO" is in neither but is added by the last one. The match is on the exact title.
    bool recarrega = false;
    if (salvo)
        recarrega = aposSalvar.contains(LBLOUTROFORM);
    else
        recarrega = LBLOUTROFORM == tituloContato || aposExcluir.contains(LBLOUTROFORM);
    // These registries reload their list after a save and a delete alike.
    static const QStringList sempre = {QStringLiteral("CADASTRO PS PUBLICO"), QStringLiteral("CADASTRO SINDICATO")};
    recarrega = recarrega || sempre.contains(LBLOUTROFORM);
    if (!recarrega)
        return;
    // Each kind calls only its own list, and an opener that handed none over is skipped even when
    // its title matches.
    if (fones_ && listaFones_)
        listaFones_->CARREGAR_GRIDFONE();
    else if (!fones_ && listaComunicacoes_)
        listaComunicacoes_->CARREGAR_GRIDCOM();
}

void SubCadastroFoneCom::BTAJUDA_Click()
{
    // The phone screen's button is disabled in the constructor; this return keeps the handler
    // without effect there if it is called some other way.
    if (fones_)
        return;
    // The sub-screen waits under the help window and keeps its input and opener;
    // nothing of it is handed over: the help names the area of the last title handed.
    guardar(proc::BtAJUDA, QStringLiteral("BtAJUDA"), [this] { ui::abrirAjudaSemTitulo(sessao(), this); });
}

// Fixes the shared screen to phones and passes no channel list, so recarregarAbridor can only
// reach the phone list.
SIS_SUBFRMCADASTRO_IDFONE::SIS_SUBFRMCADASTRO_IDFONE(const db::Sessao &sessao, const AberturaSubCadastro &abertura,
                                                     ListaFones *lista, QWidget *pai)
    : SubCadastroFoneCom(true, sessao, abertura, lista, nullptr, pai)
{
}

// The channel counterpart: the phone list is null and the phone controls are not created.
SIS_SUBFRMCADASTRO_IDCOM::SIS_SUBFRMCADASTRO_IDCOM(const db::Sessao &sessao, const AberturaSubCadastro &abertura,
                                                   ListaComunicacoes *lista, QWidget *pai)
    : SubCadastroFoneCom(false, sessao, abertura, nullptr, lista, pai)
{
}

void abrirSisSubfrmCadastroIdfone(const db::Sessao &sessao, const AberturaSubCadastro &abertura, ListaFones *lista,
                                  QWidget *pai)
{
    auto *tela = new SIS_SUBFRMCADASTRO_IDFONE(sessao, abertura, lista, pai);
    // Set before opening so that it already holds whenever the user closes the screen. The screen
    // then deletes itself, and no pointer to it should be kept after this call.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

void abrirSisSubfrmCadastroIdcom(const db::Sessao &sessao, const AberturaSubCadastro &abertura,
                                 ListaComunicacoes *lista, QWidget *pai)
{
    auto *tela = new SIS_SUBFRMCADASTRO_IDCOM(sessao, abertura, lista, pai);
    // As with the phone screen, closing it also frees it.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::partes
