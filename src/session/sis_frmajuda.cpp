/*
 * Shows the help window, which works in two modes: INICIAR, with the help buttons and a line
 * chosen by the title of the opener, and SPS, where a process status is looked up. The two
 * functions at the end create the window, call carregar and then show it, waiting or not.
 * LBLPROCESSO holds the mode, and MOSTRAR_BOTOES and MOSTRAR_OBJETOS hide everything before they
 * show what that mode needs. A status picked from the list and a typed code both end in
 * mostrarStatus, which fills the result labels. Button and field handlers carry a procedure number
 * and name for the error guard.
 */
#include "session/sis_frmajuda.h"
#include "core/ui/kit.h"

#include "core/db/configuracao.h"
#include "core/records/usuarios.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/titulo_entregue.h"
#include "services/dsic/sis_frmdsic.h"
#include "services/manual/sis_frmajuda_manual_processo.h"
#include "services/process_query/sis_frmajuda_csta_pseprc.h"
#include "services/sis_frmbkpsistema.h"
#include "services/tickets/sis_frmrcfi.h"
#include "session/ajuda_status.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <tuple>
#include <utility>

namespace arv::sessao {

namespace kit = ui::kit;

namespace {

// Mode words of this screen.
namespace modo {
using namespace ui::modo;
// Joins the shared mode words in one namespace, so the code below can write modo::INICIAR and
// modo::SPS alike.
constexpr QStringView SPS = u"SPS";
} // namespace modo

// Procedure numbers of this window's error tags.
namespace proc {
// These numbers are not unique, so each is passed together with the handler's name, which tells
// apart the handlers that share 15.
constexpr int Form_Load = 0;
constexpr int BTMANUALCONSULTARAPIDA_Click = 2;
constexpr int BTMANUALOPERACAO_Click = 3;
constexpr int BTSAIR_Click = 4;
constexpr int MOSTRAR_DADOS = 12;
constexpr int CMBTIPODESPS_Click = 13;
constexpr int CMBSTATUS_Click = 14;
constexpr int TXTNUMERO_KeyPress = 15;
constexpr int BTSUPORTETECNICO_Click = 15; // these share one tag
constexpr int BTDSIC_Click = 15;
constexpr int BTBACKUP_Click = 15;
} // namespace proc

// The step that switches the window to status lookup; modoDoPasso compares against it.
constexpr qint32 PASSO_STATUS = 9989;

// Also the fallback of linhaDaArea, used when the opener's title matches none of the known areas.
const QString AJUDA_GERAL =
    QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES");
const QString AJUDA_STATUS = QStringLiteral("SELECIONE O TIPO DE STATUS O INFORME O STATUS E TECLE ENTER ");

// Help line of the areas that hand their title to the help window, in the order compared.
QString linhaDaArea(const QString &titulo)
{
    // Static, so the list is built on the first call and reused. The comparison is exact and
    // case-sensitive: "CONTA CORRENTE" gives "AJUDA CONTA CORRENTE", while "CONTA" or "Conta
    // Corrente" falls through to the general line.
    static const std::pair<QString, QString> areas[] = {
        {QStringLiteral("CONTAS A PAGAR"), QStringLiteral(" AJUDA CONTAS A PAGAR ")},
        {QStringLiteral("DEREC"), QStringLiteral("AJUDA DEREC ")},
        {QStringLiteral("TERCERIZACAO"), QStringLiteral("AJUDA TERCERIZAÇÃO  ")},
        {QStringLiteral("ORÇAMENTO"), QStringLiteral("AJUDA ORÇAMENTO")},
        {QStringLiteral("CONTROLE DESPESA"), QStringLiteral("AJUDA CONTROLE DESPESA")},
        {QStringLiteral("CONTA CORRENTE"), QStringLiteral("AJUDA CONTA CORRENTE")},
        {QStringLiteral("RECEITAS"), QStringLiteral("AJUDA CONTROLE RECEITA")},
        {QStringLiteral("CONSULTA FISCAL"), QStringLiteral("AJUDA CONSULTA FISCAL")},
        {QStringLiteral("CADASTRO CLIENTE"), QStringLiteral("AJUDA CADASTRO CLIENTE")},
    };
    for (const auto &[area, linha] : areas)
        if (titulo == area)
            return linha;
    return AJUDA_GERAL;
}

using ui::nomeado;

} // namespace

// Creates all named widgets as children of the window; the layouts built below move many of them
// into their frames, because Qt reparents a widget to the owner of the layout it is added to.
// Nothing is loaded here: the window has no mode until carregar runs.
SIS_FRMAJUDA::SIS_FRMAJUDA(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai)
    : ui::Tela(u'S', 12, sessao, pai),
      BTMANUALOPERACAO(nomeado(new QToolButton(this), "BTMANUALOPERACAO")),
      BTMANUALCONSULTARAPIDA(nomeado(new QToolButton(this), "BTMANUALCONSULTARAPIDA")),
      BTSUPORTETECNICO(nomeado(new QToolButton(this), "BTSUPORTETECNICO")),
      BTDSIC(nomeado(new QToolButton(this), "BTDSIC")),
      BTBACKUP(nomeado(new QToolButton(this), "BTBACKUP")),
      BTCANCELAR(nomeado(new QToolButton(this), "BTCANCELAR")),
      BTSUGESTAO(nomeado(new QToolButton(this), "BTSUGESTAO")),
      BTOQISTO(nomeado(new QToolButton(this), "BTOQISTO")),
      BTFALECONOSCO(nomeado(new QToolButton(this), "BTFALECONOSCO")),
      BTSAIR(nomeado(new QToolButton(this), "BTSAIR")),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), QStringLiteral("TABGERAL"))),
      FRASTATUS(kit::quadro(this, "FRASTATUS", QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"))),
      CMBTIPODESPS(kit::lista(this, "CMBTIPODESPS")),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      CMBSTATUS(kit::lista(this, "CMBSTATUS")),
      FRASPS(kit::quadro(this, "FRASPS", QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"))),
      LBLSPS(kit::rotulo(this, "LBLSPS")),
      LBLSTATUS(kit::rotulo(this, "LBLSTATUS")),
      LBLDETALHE(kit::rotulo(this, "LBLDETALHE")),
      LBLOUTPSE(kit::rotulo(this, "LBLOUTPSE")),
      LBLPROCESSOPSE(kit::rotulo(this, "LBLPROCESSOPSE")),
      FRAMOSTRAR(kit::quadro(this, "FRAMOSTRAR", QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"))),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      tituloOrigem_(tituloOrigem)
{
    setWindowTitle(QStringLiteral("AJUDA SISTEMA ARVENTIS 18.0"));
    // The row of pictured buttons: each caption under its picture, at least 1000 x 1000
    // twips, wider where the caption needs it.
    const std::tuple<QToolButton *, QString, QStyle::StandardPixmap> figuras[] = {
        {BTMANUALOPERACAO, QStringLiteral("Manual Operaçâo"), QStyle::SP_FileDialogContentsView},
        {BTMANUALCONSULTARAPIDA, QStringLiteral("Consulta Rapida"), QStyle::SP_FileDialogDetailedView},
        {BTSUPORTETECNICO, QStringLiteral("Suporte Técnico"), QStyle::SP_MessageBoxQuestion},
        {BTDSIC, QStringLiteral("DSIC"), QStyle::SP_MessageBoxCritical},
        {BTBACKUP, QStringLiteral("Backup"), QStyle::SP_DriveHDIcon},
        {BTCANCELAR, QStringLiteral("CANCELAR"), QStyle::SP_DialogCancelButton},
        {BTSUGESTAO, QStringLiteral("E  agora o que faço"), QStyle::SP_MessageBoxInformation},
        {BTOQISTO, QStringLiteral("O QUE E ISTO?"), QStyle::SP_TitleBarContextHelpButton},
        {BTFALECONOSCO, QStringLiteral("Fale Conosco"), QStyle::SP_DialogHelpButton},
        {BTSAIR, QStringLiteral("SAIR"), QStyle::SP_DialogCloseButton},
    };
    for (const auto &[bt, legenda, figura] : figuras) {
        bt->setText(legenda);
        bt->setIcon(style()->standardIcon(figura));
        bt->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // 1000 twips are 1000/1440 of an inch; at 96 dots per inch that is 66.7 pixels, cut to 66.
        bt->setMinimumSize(66, 66);
        bt->setAutoRaise(false);
    }
    move(0, 0);
    resize(800, 600);

    auto *topo = new QHBoxLayout;
    for (QToolButton *bt : {BTMANUALOPERACAO, BTMANUALCONSULTARAPIDA, BTSUPORTETECNICO, BTDSIC, BTBACKUP, BTCANCELAR,
                            BTSUGESTAO, BTOQISTO, BTFALECONOSCO, BTSAIR})
        topo->addWidget(bt);
    topo->addStretch(1);
    // The cast is unchecked, so the base window's layout has to be a QVBoxLayout. Position 0 puts
    // the button row above everything the base has already placed.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, topo);

    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL);
    LBLAJUDA->setWordWrap(true);
    opcao->addWidget(LBLAJUDA, 1);
    // The frame takes the whole action row.
    for (int i = linhaAcao()->count() - 1; i >= 0; --i)
        if (linhaAcao()->itemAt(i)->spacerItem())
            delete linhaAcao()->takeAt(i);
    // With the spacers gone, stretch 1 lets the frame fill the row. The loop above counts down
    // because takeAt renumbers the items behind the one removed, and it deletes the spacer because
    // takeAt hands over ownership.
    linhaAcao()->insertWidget(0, FRAOPCAO, 1);

    // The returned tab indexes are kept because MOSTRAR_OBJETOS shows, hides and selects the pages
    // by them. A tab inserted in front of these later would make the stored numbers point at the
    // wrong page.
    abaStatus_ = TABGERAL->addTab(montarPaginaStatus(), QStringLiteral("Status"));
    abaInformacao_ = TABGERAL->addTab(montarPaginaInformacao(), QStringLiteral("Informação"));
    // The local variable hides the method of the same name, so this-> is needed to reach the base
    // window's body area.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL);

    // No action of their own.
    for (QToolButton *bt : {BTCANCELAR, BTSUGESTAO, BTOQISTO, BTFALECONOSCO})
        bt->setEnabled(false);

    // The lambdas write this->sessao() because a plain sessao would mean the constructor's
    // parameter, which they do not capture.
    aoClicarBotao(BTMANUALOPERACAO, proc::BTMANUALOPERACAO_Click, QStringLiteral("BTMANUALOPERACAO_Click"),
                  [this] { servicos::abrirSisFrmAjudaManualProcesso(this->sessao(), this); });
    // The error registry and development protocols, for the support team (level 5).
    aoClicarBotao(BTDSIC, proc::BTDSIC_Click, QStringLiteral("BTDSIC_Click"),
                  [this] {
                      // Checked at the click as well as in MOSTRAR_BOTOES. The level is compared
                      // as text with exactly "5", so any other level, higher or lower, makes the
                      // click do nothing, without a message.
                      if (LBLSHNA == u"5")
                          servicos::abrirSisFrmDsic(this->sessao(), this);
                  });
    // The database backup: the support team's too, and reached only from here.
    aoClicarBotao(BTBACKUP, proc::BTBACKUP_Click, QStringLiteral("BTBACKUP_Click"), [this] {
        if (LBLSHNA == u"5")
            servicos::abrirSisFrmBkpSistema(this->sessao(), this);
    });
    // The support-ticket desk, modally, handed nothing.
    connect(BTSUPORTETECNICO, &QToolButton::clicked, this, [this] {
        guardar(proc::BTSUPORTETECNICO_Click, QStringLiteral("BTSUPORTETECNICO_Click"),
                [this] { servicos::abrirSisFrmRcfi(this->sessao(), this); });
    });
    connect(BTSAIR, &QToolButton::clicked, this,
            [this] { guardar(proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { reject(); }); });
    aoClicarBotao(BTMANUALCONSULTARAPIDA, proc::BTMANUALCONSULTARAPIDA_Click, QStringLiteral("BTMANUALCONSULTARAPIDA_Click"),
                  [this] { servicos::abrirSisFrmAjudaCstaPsePrc(this->sessao(), this); });
    connect(CMBTIPODESPS, &QComboBox::activated, this, [this] {
        guardar(proc::CMBTIPODESPS_Click, QStringLiteral("CMBTIPODESPS_Click"), [this] { CMBTIPODESPS_Click(); });
    });
    // activated fires when the user picks an entry, not when code changes the selection.
    // CMBTIPODESPS_Click can therefore clear and refill this list without starting a lookup.
    connect(CMBSTATUS, &QComboBox::activated, this, [this] {
        guardar(proc::CMBSTATUS_Click, QStringLiteral("CMBSTATUS_Click"), [this] { CMBSTATUS_Click(); });
    });
    ui::filtros::somenteDigitos(TXTNUMERO);
    TXTNUMERO->setMaxLength(10); // a status code (INT)
    ui::filtros::enterExecuta(TXTNUMERO, [this] {
        guardar(proc::TXTNUMERO_KeyPress, QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); });
    });
}

// Builds the page from three frames: the choice on top, the result, and the table of code ranges.
// It returns the page for the constructor to put in a tab and decides nothing about visibility.
QWidget *SIS_FRMAJUDA::montarPaginaStatus()
{
    auto *pagina = new QWidget(this);
    auto *escolha = new QGridLayout(FRASTATUS);
    escolha->addWidget(kit::legenda(FRASTATUS, QStringLiteral("TIPO DE STATUS")), 0, 0);
    escolha->addWidget(CMBTIPODESPS, 0, 1);
    escolha->addWidget(kit::legenda(FRASTATUS, QStringLiteral("STATUS-SPS")), 0, 2);
    TXTNUMERO->setMaximumWidth(80);
    escolha->addWidget(TXTNUMERO, 0, 3);
    escolha->addWidget(CMBSTATUS, 1, 1, 1, 3);
    escolha->setColumnStretch(1, 1);
    CMBTIPODESPS->setMinimumContentsLength(25);
    CMBSTATUS->setMinimumContentsLength(40);
    // A typed code puts its status text here, also one this type's list lacks;
    // the user still only picks from the list.
    CMBSTATUS->setEditable(true);
    // The box has to be editable to show a text that is not in its list; read-only on its inner
    // field keeps the user from typing there.
    CMBSTATUS->lineEdit()->setReadOnly(true);
    // Without this an editable combo box may add the text in its field as a new entry when Enter
    // is pressed.
    CMBSTATUS->setInsertPolicy(QComboBox::NoInsert);

    auto *resultado = new QGridLayout(FRASPS);
    LBLSPS->setMinimumWidth(50);
    LBLSTATUS->setWordWrap(true);
    LBLDETALHE->setWordWrap(true);
    for (QLabel *l : {LBLSPS, LBLSTATUS, LBLDETALHE, LBLOUTPSE, LBLPROCESSOPSE})
        kit::selecionavel(l);
    // A copy of the label's own font, so family and size stay and just the weight changes.
    QFont destaque = LBLSTATUS->font();
    destaque.setBold(true);
    LBLSPS->setFont(destaque);
    LBLSTATUS->setFont(destaque);
    resultado->addWidget(LBLSPS, 0, 0);
    resultado->addWidget(LBLSTATUS, 0, 1, 1, 3);
    resultado->addWidget(LBLDETALHE, 1, 0, 1, 4);
    resultado->addWidget(kit::legenda(FRASPS, QStringLiteral("OUT PSE->")), 2, 0);
    resultado->addWidget(LBLOUTPSE, 2, 1);
    resultado->addWidget(LBLPROCESSOPSE, 2, 2, 1, 2);
    resultado->setColumnStretch(3, 1);
    resultado->setRowStretch(3, 1);

    // Which range of codes belongs to which area of the suite.
    static const std::pair<const char16_t *, const char16_t *> faixas[] = {
        {u"01-RECEBIMENTO", u"001-049"}, {u"02-ORDEM PRODUÇÃO", u"050-099"}, {u"03-ESTOQUE", u"100-140"},
        {u"04-COMPRA", u"141-174"},      {u"05-COMERCIO", u"175-199"},       {u"06-SERVIÇO", u"200-299"},
        {u"07-CTRLP", u"300-399"},       {u"08-CTRLQ", u"400-450"},          {u"09-EMBALAGEM", u"451-499"},
        {u"10-EXPEDIÇÃO", u"500-549"},   {u"11-FISCAL", u"550-699"},         {u"12-FINANCEIRO", u"700-799"},
        {u"13-ADM", u"800-898"},         {u"14-SISTEMA", u"900-998"},
    };
    auto *tabela = new QGridLayout(FRAMOSTRAR);
    int i = 0;
    for (const auto &[area, codigos] : faixas) {
        // The areas run down seven rows and then continue in the next pair of columns. The tenth,
        // "10-EXPEDIÇÃO", has i = 9, so it goes to row 9 % 7 = 2 and column (9 / 7) * 2 = 2, with
        // its range in column 3.
        const int linha = i % 7;
        const int coluna = (i / 7) * 2;
        auto *lblArea = kit::legenda(FRAMOSTRAR, QString::fromUtf16(area));
        auto *lblFaixa = kit::legenda(FRAMOSTRAR, QString::fromUtf16(codigos));
        // Two labels per area give even numbers to names and odd ones to ranges: for i = 9 they
        // are LBL_18 and LBL_19.
        lblArea->setObjectName(QStringLiteral("LBL_%1").arg(2 * i));
        lblFaixa->setObjectName(QStringLiteral("LBL_%1").arg(2 * i + 1));
        tabela->addWidget(lblArea, linha, coluna);
        tabela->addWidget(lblFaixa, linha, coluna + 1);
        ++i;
    }
    // Fourteen areas fill rows 0 to 6 of two column pairs, so row 7 is free for the two single
    // codes. A fifteenth area would open a third pair at column 4 and leave this row as it is.
    tabela->addWidget(kit::legenda(FRAMOSTRAR, QStringLiteral("899-PROCESSO ESTORNADO")), 7, 0, 1, 2);
    tabela->addWidget(kit::legenda(FRAMOSTRAR, QStringLiteral("999-PROCESSO ENCERRADO")), 7, 2, 1, 2);

    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(FRASTATUS);
    // The result and the range table have equal stretch and replace each other: the handlers hide
    // one when they show the other, and a hidden widget takes no room in the layout.
    layout->addWidget(FRASPS, 1);
    layout->addWidget(FRAMOSTRAR, 1);
    layout->addStretch(0);
    return pagina;
}

// Builds the fixed text page of the INICIAR mode. Its labels are not kept in members, since
// nothing changes them later.
QWidget *SIS_FRMAJUDA::montarPaginaInformacao()
{
    auto *pagina = new QWidget(this);
    auto *dados = new QVBoxLayout(FRADADOS);
    auto *titulo = kit::legenda(FRADADOS, QStringLiteral("AJUDA SISTEMA-ARVENTIS"));
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    dados->addWidget(titulo);
    // Neighbouring literals without a comma between them join into one text, so items 2 and 6 are
    // single lines in spite of the source breaks. A missing comma elsewhere would merge two items
    // in the same way.
    for (const char16_t *linha :
         {u"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
          u"2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS ITEMS "
          u"PENDENTE",
          u"3-CONSULTA DETALHADA POR PERIODO DE TEMPO", u"4-CONSULTA DETALHADA POR RAZAO SOCIAL",
          u"5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
          u"6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO "
          u"PROCESSO"}) {
        auto *l = kit::legenda(FRADADOS, QString::fromUtf16(linha));
        l->setWordWrap(true);
        dados->addWidget(l);
    }
    dados->addStretch(1);
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(FRADADOS);
    return pagina;
}

// Has to be called once after construction and before the window is shown, as both opening
// functions do. It runs under the guard, so a failure while starting is tagged Form_Load.
void SIS_FRMAJUDA::carregar()
{
    guardar(proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        // The window hands its opener's title on as the last one handed over.
        ui::TituloEntregue::registrar(tituloOrigem_);
        reiniciarEm(modo::INICIAR);
    });
}

// Clears just the code. The other result labels are emptied by mostrarStatus at the start of each
// lookup.
void SIS_FRMAJUDA::LIMPAR_CAMPOS()
{
    LBLSPS->clear();
}

// Stores the user's access level in LBLSHNA, where MOSTRAR_BOTOES and the two support buttons read
// it. This has to run before the buttons are shown, and a level changed meanwhile counts only
// after it has run again.
void SIS_FRMAJUDA::IDENTIFICAR_FORMULARIO()
{
    identificarProcedimento();
    preencherAcoes();
    LBLSHNA = QString::number(db::OBTER_NIVEL_ACESSO_2(sessao().CUS));
}

// The type list is needed just for the status lookup, so the other mode skips this database read.
void SIS_FRMAJUDA::CARREGAR_COMBO()
{
    if (LBLPROCESSO == modo::SPS)
        ui::PREENCHER_COMBO(CMBTIPODESPS, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"));
}

// Step 9989 gives "SPS"; any other number gives back the current LBLPROCESSO.
QString SIS_FRMAJUDA::modoDoPasso(qint32 pse)
{
    // Any other step starts the window again in the mode it is in.
    return pse == PASSO_STATUS ? modo::SPS.toString() : LBLPROCESSO;
}

// Starts from all buttons hidden, so nothing of the previous mode stays visible and each branch
// has to name just what it shows. A new button belongs in the first list too, or it would remain
// on screen in every mode.
void SIS_FRMAJUDA::MOSTRAR_BOTOES()
{
    for (QToolButton *bt : {BTMANUALOPERACAO, BTMANUALCONSULTARAPIDA, BTSUPORTETECNICO, BTDSIC, BTBACKUP, BTCANCELAR,
                            BTSUGESTAO, BTOQISTO, BTFALECONOSCO, BTSAIR})
        bt->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        for (QToolButton *bt : {BTFALECONOSCO, BTMANUALCONSULTARAPIDA, BTMANUALOPERACAO, BTSAIR, BTSUPORTETECNICO})
            bt->show();
        // These two depend on the access level as well as on the mode; the base window's level
        // text has to be filled by then.
        BTDSIC->setVisible(LBLSHNA == u"5");
        BTBACKUP->setVisible(LBLSHNA == u"5");
    } else if (LBLPROCESSO == modo::SPS) {
        BTCANCELAR->show();
        BTSAIR->show();
    }
}

// Same pattern as MOSTRAR_BOTOES, for the frames and tabs. On entering SPS the status list, the
// result and the range table stay hidden; they appear once a type is picked or a code is entered.
void SIS_FRMAJUDA::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, LBLAJUDA, FRASTATUS, FRASPS, FRAMOSTRAR, FRADADOS,
                                                        CMBSTATUS, LBLSPS})
        w->hide();
    TABGERAL->setTabVisible(abaStatus_, false);
    TABGERAL->setTabVisible(abaInformacao_, false);
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->show();
        LBLAJUDA->setText(linhaDaArea(tituloOrigem_));
        LBLAJUDA->show();
        TABGERAL->setTabVisible(abaInformacao_, true);
        FRADADOS->show();
        TABGERAL->setCurrentIndex(abaInformacao_);
    } else if (LBLPROCESSO == modo::SPS) {
        FRAOPCAO->show();
        LBLAJUDA->setText(AJUDA_STATUS);
        LBLAJUDA->show();
        TABGERAL->setTabVisible(abaStatus_, true);
        FRASTATUS->show();
        // Selected last, because hiding a tab can make Qt move the current page to another one.
        TABGERAL->setCurrentIndex(abaStatus_);
    }
}

// Takes the window back to the state before any lookup and then loads the statuses of the chosen
// type. An empty type leaves everything as it was.
void SIS_FRMAJUDA::CMBTIPODESPS_Click()
{
    const QString tipo = CMBTIPODESPS->currentText();
    if (tipo.isEmpty())
        return;
    // The old code, typed number and result go before the new list arrives, so nothing on screen
    // belongs to the former type.
    CMBSTATUS->show();
    LBLSPS->hide();
    LBLSPS->clear();
    TXTNUMERO->clear();
    FRAMOSTRAR->show();
    FRASPS->hide();
    // Translates the chosen name into its IDsps. The number is kept as text and turned back with
    // toInt for the query below.
    LBLIDsps = QString::number(db::OBTER_CODIGO(tipo, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"),
                                                QStringLiteral("IDsps")));
    CMBSTATUS->clear();
    // The code travels as the entry's data; CMBSTATUS_Click and the search for a typed code both
    // rely on it.
    for (const ItemStatus &s : statusDoTipo(LBLIDsps.toInt()))
        CMBSTATUS->addItem(s.STATUS, s.SPS);
    // Adding the first entry to an empty combo box selects it by itself. Index -1 undoes that, so
    // the box looks empty and no status seems chosen before the user picks one.
    CMBSTATUS->setCurrentIndex(-1);
}

void SIS_FRMAJUDA::CMBSTATUS_Click()
{
    // Each entry carries its own code: two statuses with one text stay apart.
    if (CMBSTATUS->currentIndex() < 0)
        return;
    mostrarStatus(CMBSTATUS->currentData().toInt());
}

// Looks up the code typed in TXTNUMERO when Enter is pressed. An empty field does nothing; a
// number over 999 brings a message and leaves the current result alone. "49" and "0049" mean the
// same code, "1000" is refused.
void SIS_FRMAJUDA::TXTNUMERO_Enter()
{
    const QString texto = TXTNUMERO->text();
    if (texto.isEmpty())
        return;
    bool numero = false;
    // Ten digits can reach 9999999999, which is more than a 32-bit integer holds. Reading 64 bits
    // lets the range test see the real value, and the narrowing below happens only after it has
    // passed.
    const qint64 sps = texto.toLongLong(&numero);
    if (!numero || sps > 999) {
        ui::MSG(QStringLiteral("O NUMERO INFORMADO E INVALIDO"), QString(), this);
        return;
    }
    // The typed code is looked up itself, not through its text.
    CMBSTATUS->setCurrentIndex(CMBSTATUS->findData(static_cast<qint32>(sps)));
    mostrarStatus(static_cast<qint32>(sps));
    // Has to follow mostrarStatus, which fills LBLSTATUS. If the list lacks the code, findData has
    // given -1 and no entry is selected, so this line is what puts the text in the box.
    CMBSTATUS->setEditText(LBLSTATUS->text());
}

// The common end of both ways to choose a status. It swaps the range table for the result frame
// and fills the labels from the dictionary.
void SIS_FRMAJUDA::mostrarStatus(qint32 sps)
{
    // Nothing of an earlier lookup may stay beside this code.
    for (QLabel *l : {LBLSPS, LBLSTATUS, LBLDETALHE, LBLOUTPSE, LBLPROCESSOPSE})
        l->clear();
    // The code is shown before the dictionary is asked, so if the lookup throws, the number asked
    // for stands there with empty details.
    LBLSPS->setText(QString::number(sps));
    FRAMOSTRAR->hide();
    FRASPS->show();
    LBLSPS->show();
    // A guard of its own inside the caller's: a failure of the lookup gets number 12 and the name
    // MOSTRAR_DADOS, not those of the click or key that led here.
    guardar(proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this, sps] {
        const std::optional<DetalheStatus> d = detalheStatus(sps);
        if (!d) {
            // A code the dictionary lacks is shown as no code at all.
            LBLSPS->setText(QStringLiteral("0"));
            LBLSTATUS->setText(QStringLiteral("NÃO OBTIDO-STR"));
            return;
        }
        // Replaces the number set above with the code as the dictionary writes it.
        LBLSPS->setText(d->SPS);
        LBLSTATUS->setText(d->STATUS);
        LBLDETALHE->setText(d->DETALHE);
        LBLOUTPSE->setText(d->OUT_PSE);
        LBLPROCESSOPSE->setText(d->PROCESSO);
    });
}

// Opens the help and waits until it is closed. The window deletes itself on closing, so no pointer
// to it may be kept; carregar comes first because abrirModal returns only when the user is done.
void abrirSisFrmAjuda(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai)
{
    auto *tela = new SIS_FRMAJUDA(sessao, tituloOrigem, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->carregar();
    ui::Navegador::atual().abrirModal(tela);
}

// The counterpart that does not wait: it returns while the help is still open, and the caller's
// window stays usable beside it.
void abrirSisFrmAjudaSemEsperar(const db::Sessao &sessao, const QString &tituloOrigem, QWidget *pai)
{
    auto *tela = new SIS_FRMAJUDA(sessao, tituloOrigem, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->carregar();
    // Set before show, since Qt applies a changed modality to a visible window only after it has
    // been hidden and shown again.
    tela->setWindowModality(Qt::NonModal);
    tela->show();
}

} // namespace arv::sessao
