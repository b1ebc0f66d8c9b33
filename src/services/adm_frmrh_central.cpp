/*
 * Builds a screen where the signed-in user files a justification, and drives its two views, the
 * start view and the justification view, which LBLPROCESSO tells apart. The chosen step becomes a
 * mode in modoDoPasso, and CARREGAR_COMBO, MOSTRAR_BOTOES and MOSTRAR_OBJETOS fill and draw
 * according to that mode. Hidden labels carry the keys of employee, type and reason from the
 * handlers that look them up to BtConcluir_Click, which stores the record. The type has to be
 * chosen before the reason, because both the reason list and the reason's key are looked up under
 * the type's key.
 */
#include "services/adm_frmrh_central.h"

#include "core/db/configuracao.h"
#include "core/db/relogio.h"
#include "core/records/documentacao.h"
#include "core/records/usuarios.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "services/dados_justificativa.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;
using ui::nomeado;

namespace {

constexpr qint32 kCfs = 208;
// The type for which CMBTIPO_JUSTIFICATIVA_Click picks the reason itself and locks the reason
// list.
constexpr qint32 kTipoOutros = 3;

constexpr int BTCANCELAR_Click_ = 101;
constexpr int BtConcluir_Click_ = 103;

// The tab of a frame: a page holding only it.
QWidget *pagina(QWidget *quadro)
{
    // The page starts without a parent; addTab takes ownership of it later. Adding the frame to
    // the layout makes it a child of the page, which is why the two tab frames can be created with
    // a null parent.
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(quadro);
    return p;
}

} // namespace

ADM_FRMRH_CENTRAL::ADM_FRMRH_CENTRAL(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'A', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("ADM_FRMRH_CENTRAL"));
    setWindowTitle(QStringLiteral("RH"));
    // The same number and name are used again where the button's click is registered below; keep
    // the two in step.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(BTCANCELAR_Click_), QStringLiteral("BTCANCELAR_Click"));

    LBLFORMULARIO = kit::rotulo(this, "LBLFORMULARIO");
    LBLFORMULARIO->hide();

    // The option frame: procedure name, action combo, the option list it never shows, the hint.
    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLSELECAOTXT = kit::rotulo(FRAOPCAO, "LBLSELECAOTXT");
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO");
    CMBOPCAO->hide();
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    // The list comes from the action row, so it leaves that layout before it changes parent; from
    // then on only the grid of FRAOPCAO places it.
    linhaAcao()->removeWidget(CMBSEL);
    CMBSEL->setParent(FRAOPCAO);
    auto *opcao = new QGridLayout(FRAOPCAO);
    opcao->addWidget(LBLSELECAOTXT, 0, 0, 1, 2);
    opcao->addWidget(CMBSEL, 1, 0);
    opcao->addWidget(CMBOPCAO, 1, 1);
    opcao->addWidget(LBLAJUDA, 0, 2, 2, 1);
    opcao->setColumnStretch(2, 1);

    TABGERAL = nomeado(new QTabWidget(corpo()), QStringLiteral("TABGERAL"));

    // Tab "Justificativa".
    FRAJUSTIFICATIVA = kit::quadro(nullptr, "FRAJUSTIFICATIVA");
    QWidget *f = FRAJUSTIFICATIVA;
    LBLnJRH = kit::valor(f, "LBLnJRH", {kit::Moldura::Painel, 80, {}, true});
    LBLFC_DT_HR_EM = kit::valor(f, "LBLFC_DT_HR_EM", {kit::Moldura::Painel, 240, {}, true});
    // Carries the employee's key as text from mostrarFuncionario to BtConcluir_Click. Empty text
    // means no employee, and the record's cf is then left unset.
    LBLCF = kit::rotulo(f, "LBLCF");
    LBLCF->hide();
    LBLFUNCIONARIO = kit::valor(f, "LBLFUNCIONARIO", {kit::Moldura::Painel, 240, {}, true});
    CMBTIPO_JUSTIFICATIVA = kit::lista(f, "CMBTIPO_JUSTIFICATIVA", {.largura = 20, .cresce = true});
    // Carries the chosen type's key: the reason list is filtered by it, CMBMOTIVO_Click looks the
    // reason up under it, and BtConcluir_Click stores it.
    LBLIDtJRH = kit::rotulo(f, "LBLIDtJRH");
    LBLIDtJRH->hide();
    MSKDT_OJRH = kit::caixaMascara(f, "MSKDT_OJRH");
    auto *comprovante = kit::quadro(f, "FRACOMPROVANTE", QStringLiteral("Comprovante "));
    CMBCOMPROVANTE = kit::lista(comprovante, "CMBCOMPROVANTE", {.largura = 5});
    auto *lc = new QHBoxLayout(comprovante);
    // Wrapped captions keep a width, so that their wrapping never asks for a tall body.
    auto *pergunta = kit::legenda(comprovante, QStringLiteral("INFORME SE EXISTE COMPROVANTE EM ANEXO "), nullptr,
                                  {.largura = 200, .quebra = true});
    lc->addWidget(pergunta, 1);
    lc->addWidget(CMBCOMPROVANTE, 0, Qt::AlignTop);
    CMBMOTIVO = kit::lista(f, "CMBMOTIVO", {.largura = 30});
    // Carries the reason's key, written either by a pick in CMBMOTIVO or, for the free-text type,
    // directly by the type's handler.
    LBLMotJRH = kit::rotulo(f, "LBLMotJRH");
    LBLMotJRH->hide();
    // The 255 matches the limit announced to the user in the caption above the box.
    TXTJUSTIFICATIVA = kit::texto(f, "TXTJUSTIFICATIVA", 255);
    TXTJUSTIFICATIVA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A few lines in sight at the least; the rest of the height is the window's.
    TXTJUSTIFICATIVA->setMinimumHeight(TXTJUSTIFICATIVA->fontMetrics().lineSpacing() * 3);
    ui::filtros::maiusculas(TXTJUSTIFICATIVA);

    auto *aviso = kit::legenda(
        f, QStringLiteral("SE TIVER DOCUMENTO EM ANEXO-INFORME AO  SISTEMA E ENTREGUE O DOCUMENTO AO RH"), nullptr,
        {.largura = 300, .quebra = true});
    auto *lj = new QGridLayout(f);
    lj->addWidget(kit::legenda(f, QStringLiteral("nJRH")), 0, 0);
    lj->addWidget(kit::legenda(f, QStringLiteral("EMITIDO POR -DATA E HORA")), 0, 1, 1, 2);
    lj->addWidget(LBLnJRH, 1, 0);
    lj->addWidget(LBLFC_DT_HR_EM, 1, 1, 1, 2);
    lj->addWidget(kit::legenda(f, QStringLiteral("FUNCIONARIO")), 2, 0, 1, 2);
    lj->addWidget(LBLFUNCIONARIO, 3, 0, 1, 2);
    lj->addWidget(aviso, 2, 2, 2, 1);
    lj->addWidget(kit::legenda(f, QStringLiteral("TIPO DE JUSTIFICATIVA")), 4, 0);
    lj->addWidget(kit::legenda(f, QStringLiteral("DATA DA OCORRÊNCIA")), 4, 1);
    lj->addWidget(CMBTIPO_JUSTIFICATIVA, 5, 0);
    lj->addWidget(MSKDT_OJRH, 5, 1, Qt::AlignLeft);
    lj->addWidget(comprovante, 4, 2, 2, 1);
    lj->addWidget(kit::legenda(f, QStringLiteral("JUSTIFICATIVA  -maximo de 255 caracters")), 6, 0, 1, 3);
    lj->addWidget(CMBMOTIVO, 7, 0, 1, 3);
    lj->addWidget(TXTJUSTIFICATIVA, 8, 0, 1, 3);
    lj->setRowStretch(8, 1);
    lj->setColumnStretch(2, 1);
    TABGERAL->addTab(pagina(FRAJUSTIFICATIVA), QStringLiteral("Justificativa"));

    // Tab "Resultado": a grid that nothing fills.
    FRARESULTADO = kit::quadro(nullptr, "FRARESULTADO");
    GRIDDADOS = nomeado(new ui::Grade(FRARESULTADO), QStringLiteral("GRIDDADOS"));
    auto *lr = new QVBoxLayout(FRARESULTADO);
    lr->addWidget(GRIDDADOS);
    // The empty grid's own wish for room must not make the justification page scroll.
    QWidget *resultado = pagina(FRARESULTADO);
    resultado->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    TABGERAL->addTab(resultado, QStringLiteral("Resultado"));

    auto *raiz = new QVBoxLayout(corpo());
    raiz->addWidget(FRAOPCAO);
    raiz->addWidget(TABGERAL, 1);

    BTJUSTIFICATIVA = kit::botao(this, "BTJUSTIFICATIVA", QStringLiteral("Justificativa"));
    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"));
    BtConcluir = kit::botao(this, "BtConcluir", QStringLiteral("Concluir"));
    BTAJUDA = kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"));
    BtSair = kit::botao(this, "BtSair", QStringLiteral("&Sair"));
    // The row of picture buttons along the top, left to right, square, 1000 twips a side.
    const int lado = ui::Grade::twipsParaPixels(1000);
    for (QPushButton *b : {BTJUSTIFICATIVA, BTCANCELAR, BtConcluir, BTAJUDA, BtSair})
        b->setMinimumSize(lado, lado);
    porNoAlto({BTJUSTIFICATIVA, BTCANCELAR, BtConcluir, BTAJUDA, BtSair});

    aoClicarBotao(BTJUSTIFICATIVA, QStringLiteral("D-0157-00100"), QStringLiteral("BTJUSTIFICATIVA_Click"),
                  [this] { BTJUSTIFICATIVA_Click(); });
    // BtCancelar_Click is inherited; BtConcluir_Click also ends with it, so cancelling and storing
    // leave the justification view by the same path.
    aoClicarBotao(BTCANCELAR, BTCANCELAR_Click_, QStringLiteral("BTCANCELAR_Click"), [this] { BtCancelar_Click(); });
    aoClicarBotao(BtConcluir, BtConcluir_Click_, QStringLiteral("BtConcluir_Click"), [this] { BtConcluir_Click(); });
    aoClicarBotao(BtSair, ui::proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { BTSAIR_Click(); });
    // "AJUDA" does nothing.
    aoEscolher(CMBTIPO_JUSTIFICATIVA, QStringLiteral("D-0144-00596"), QStringLiteral("CMBTIPO_JUSTIFICATIVA_Click"),
               [this] { CMBTIPO_JUSTIFICATIVA_Click(); });
    aoEscolher(CMBMOTIVO, QStringLiteral("D-0157-00100"), QStringLiteral("CMBMOTIVO_Click"),
               [this] { CMBMOTIVO_Click(); });
    aoTecla(MSKDT_OJRH, QStringLiteral("F-0248-05010"), QStringLiteral("MSKDT_OJRH_KeyPress"),
            [this](QKeyEvent *e) { return MSKDT_OJRH_KeyPress(e); });
    aoSair(MSKDT_OJRH, QStringLiteral("F-0248-05011"), QStringLiteral("MSKDT_OJRH_LostFocus"),
           [this] { MSKDT_OJRH_LostFocus(); });

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        // 12000 by 9000 twips at the top left corner; the justification page grows it when shown.
        move(0, 0);
        resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
        LBLFORMULARIO->setText(QStringLiteral("CENTRAL ATENDIMENTO RH"));
        // Comes last because drawing a view touches the controls created above, so they must all
        // exist before the first mode is entered.
        reiniciarEm(modo::INICIAR);
    });
}

ADM_FRMRH_CENTRAL::~ADM_FRMRH_CENTRAL()
{
    // Runs here, before the base destructors delete the child widgets, while the object captured
    // by the handlers' lambdas is still a whole ADM_FRMRH_CENTRAL.
    desligarControles();
}

void ADM_FRMRH_CENTRAL::LIMPAR_CAMPOS()
{
    TXTJUSTIFICATIVA->clear();
}

void ADM_FRMRH_CENTRAL::CARREGAR_COMBO()
{
    LBLSELECAOTXT->setText(LBLSELECAO);
    // The lists below belong to the justification view alone, so entering the start view neither
    // queries nor changes them.
    if (LBLPROCESSO != JUSTIFICAR)
        return;
    ui::PREENCHER_COMBO(CMBTIPO_JUSTIFICATIVA, QStringLiteral("rh_justificativa_idtipo"),
                        QStringLiteral("TIPO_JUSTIFICATIVA"));
    CMBCOMPROVANTE->clear();
    CMBCOMPROVANTE->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
    // Adding items to an empty combo box selects the first one, here SIM. Going back to -1 leaves
    // the question unanswered, and BtConcluir_Click stores an unanswered question as no receipt,
    // the same as NÃO.
    CMBCOMPROVANTE->setCurrentIndex(-1);
}

void ADM_FRMRH_CENTRAL::MOSTRAR_BOTOES()
{
    BTCANCELAR->hide();
    // Neither mode shows this button again below: only an accepted type in
    // CMBTIPO_JUSTIFICATIVA_Click does. Each redraw of the view therefore takes it away until a
    // type is picked once more.
    BtConcluir->hide();
    BTJUSTIFICATIVA->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        BtSair->show();
        BTJUSTIFICATIVA->show();
    } else {
        BTCANCELAR->show();
        BtSair->show();
    }
}

void ADM_FRMRH_CENTRAL::MOSTRAR_OBJETOS()
{
    // Everything that depends on the mode is hidden first and each branch then shows only its own
    // part, so nothing of the previous view can linger. A mode other than the two handled leaves
    // the frames and tabs hidden.
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    CMBOPCAO->hide();
    LBLAJUDA->hide();
    TABGERAL->hide();
    // Hiding the tab widget does not change the visibility of its single tabs, so without this
    // loop the other view's tab would come back with it.
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    // A widget hidden explicitly does not reappear with its parent. Each branch must therefore
    // call show() on its frame as well as make the tab visible, or the page would be blank.
    FRAJUSTIFICATIVA->hide();
    FRARESULTADO->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        FRAOPCAO->setTitle(QStringLiteral("SELECIONE A OPÇÃO"));
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(ABA_RESULTADO, true);
        FRARESULTADO->show();
        TABGERAL->setCurrentIndex(ABA_RESULTADO);
    } else if (LBLPROCESSO == JUSTIFICAR) {
        FRAOPCAO->show();
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS DA JUSTIFICATIVA"));
        LBLAJUDA->show();
        TABGERAL->show();
        TABGERAL->setTabVisible(ABA_JUSTIFICATIVA, true);
        FRAJUSTIFICATIVA->show();
        // The number exists only once GRAVAR_JUSTIFICATIVA has returned it, so the view shows a
        // word in its place.
        LBLnJRH->setText(QStringLiteral("Novo"));
        // For display only: the date is the session's and the time is read from db::agora() when
        // the view is drawn. BtConcluir_Click takes user and date from the session again and never
        // parses this text.
        LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + sessao().data.toString(u"dd/MM/yyyy")
                                + QStringLiteral(" - ") + db::agora().time().toString(u"HH:mm:ss"));
        mostrarFuncionario();
        TABGERAL->setCurrentIndex(ABA_JUSTIFICATIVA);
    }
}

void ADM_FRMRH_CENTRAL::mostrarFuncionario()
{
    // A user without an employee leaves what an earlier view showed.
    const auto funcionario = db::OBTER_FUNCIONARIO_USUARIO(sessao().CUS);
    if (!funcionario)
        return;
    // Key and name are written together, so that the employee stored is the one shown.
    LBLCF->setText(QString::number(funcionario->cRS));
    LBLFUNCIONARIO->setText(funcionario->nome);
}

// Translates a step of the action list into a mode: 3000 gives JUSTIFICAR, while 2999 picked in
// the start view would give back the current LBLPROCESSO.
QString ADM_FRMRH_CENTRAL::modoDoPasso(qint32 pse)
{
    // Any other step keeps the mode and draws the current view again.
    return pse == PASSO_JUSTIFICATIVA ? JUSTIFICAR.toString() : LBLPROCESSO;
}

void ADM_FRMRH_CENTRAL::BTJUSTIFICATIVA_Click()
{
    // The step's action text in the list, even the lookup's "SEM PSE", and the
    // list's own choice handler, as a pick of the user runs it.
    const QString acao = db::OBTER_SEL_PROCESSO(PASSO_JUSTIFICATIVA);
    int i = CMBSEL->findText(acao);
    // An empty text is not added to the list. If it is not found there either, i stays -1, which
    // clears the choice, and the handler still runs with -1.
    if (i < 0 && !acao.isEmpty()) {
        CMBSEL->addItem(acao);
        i = CMBSEL->count() - 1;
    }
    CMBSEL->setCurrentIndex(i);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is sent by hand to start the step.
    Q_EMIT CMBSEL->activated(i);
}

void ADM_FRMRH_CENTRAL::CMBTIPO_JUSTIFICATIVA_Click()
{
    if (CMBTIPO_JUSTIFICATIVA->currentText().isEmpty())
        return;
    // Undoes what an earlier type left behind: its reason's text, and the lock that the free-text
    // type puts on the reason list.
    TXTJUSTIFICATIVA->clear();
    CMBMOTIVO->setEnabled(true);
    // A type deleted elsewhere since the list was filled is not chosen: its live
    // reasons would be stored under it.
    const qint32 tipo = tipoVivo(CMBTIPO_JUSTIFICATIVA->currentText());
    // tipoVivo answers 0 when the type is no longer live. Both keys, the reason list and the
    // choice are dropped together, so that no key of the lost type stays behind for storing.
    if (tipo == 0) {
        LBLIDtJRH->clear();
        LBLMotJRH->clear();
        CMBMOTIVO->clear();
        CMBTIPO_JUSTIFICATIVA->setCurrentIndex(-1);
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
        return;
    }
    // Must be set before the reason list is filled, since the filter below reads the key back from
    // this label.
    LBLIDtJRH->setText(QString::number(tipo));
    ui::PREENCHER_COMBO_FILTRO(CMBMOTIVO, QStringLiteral("rh_justificativa_motivo"),
                               QStringLiteral("MOTIVO_JUSTIFICATIVA"), QStringLiteral("IDtJRH"), LBLIDtJRH->text());
    if (tipo == kTipoOutros) {
        // The free-text type: its one reason, and the user writes the justification.
        CMBMOTIVO->setCurrentIndex(CMBMOTIVO->findText(QStringLiteral("OUTROS")));
        if (const qint32 outros = motivoOutrosDoTipo(tipo))
            LBLMotJRH->setText(QString::number(outros));
        // The reason is already settled, so the list is locked; picking any other type unlocks it
        // at the top of this method. The text box stays empty here, whereas CMBMOTIVO_Click fills
        // it with the reason's text.
        CMBMOTIVO->setEnabled(false);
    }
    // Storing is offered from here on, once a live type is known. MOSTRAR_BOTOES keeps the button
    // hidden until then.
    BtConcluir->show();
    MSKDT_OJRH->setFocus();
}

void ADM_FRMRH_CENTRAL::CMBMOTIVO_Click()
{
    if (CMBMOTIVO->currentText().isEmpty())
        return;
    // Under the type chosen, as the list is filled: another type's reason of the
    // same text would be stored with this type.
    const qint32 motivo = motivoDoTipo(LBLIDtJRH->text().toInt(), CMBMOTIVO->currentText());
    // A reason deleted elsewhere since the list was filled is not chosen: the
    // justification would be stored under it.
    if (motivo == 0) {
        // The key goes together with the choice; if it stayed, the label would still hold the
        // reason picked before.
        LBLMotJRH->clear();
        CMBMOTIVO->setCurrentIndex(-1);
        ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
        return;
    }
    LBLMotJRH->setText(QString::number(motivo));
    // The reason's text replaces whatever was typed and serves as the start of the justification;
    // the cursor goes to its end so that the user can add to it.
    TXTJUSTIFICATIVA->setPlainText(CMBMOTIVO->currentText());
    TXTJUSTIFICATIVA->moveCursor(QTextCursor::End);
}

// Returns true for a key that it handles or refuses and false for one left to the box: 7 gives
// false, a letter or a slash gives true.
bool ADM_FRMRH_CENTRAL::MSKDT_OJRH_KeyPress(QKeyEvent *e)
{
    // Tested before the text, because Enter carries a control character as its text and the digit
    // test at the end would simply swallow it.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        CMBCOMPROVANTE->setFocus();
        return true;
    }
    const QString t = e->text();
    // Keys that type nothing (arrows, Delete) and the moves between controls are the box's own.
    if (t.isEmpty() || e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        return false;
    return !(t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9');
}

void ADM_FRMRH_CENTRAL::MSKDT_OJRH_LostFocus()
{
    if (MSKDT_OJRH->vazia())
        return;
    // A date that fails the check against the session's date is erased, so the required-date check
    // in CONSISTE later finds the box empty instead of a rejected date. An empty box is left
    // alone, so the user can pass through it.
    if (!ui::CONSISTIR_DATA_PASSADA(MSKDT_OJRH->texto(), sessao().data))
        MSKDT_OJRH->clear();
}

// Checks type, date and reason in that order and stops at the first failure, so one problem is
// reported at a time. Only the justification view has anything to check.
std::optional<ui::Inconsistencia> ADM_FRMRH_CENTRAL::CONSISTE()
{
    if (LBLPROCESSO != JUSTIFICAR)
        return std::nullopt;
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBTIPO_JUSTIFICATIVA, *LBLIDtJRH,
                                             QStringLiteral("Tipo de Justificativa"))) {
        // First in the tab order; the focus stays where it is.
        CMBTIPO_JUSTIFICATIVA->setEnabled(true);
        ui::primeiroNaTabulacao(CMBTIPO_JUSTIFICATIVA);
        TABGERAL->setCurrentIndex(ABA_JUSTIFICATIVA);
        return ui::Inconsistencia::jaMostrada(nullptr);
    }
    // Names the box in its result, unlike the two list checks, which pass nullptr and change only
    // the tab order and the visible tab.
    if (!ui::CONSISTIR_DATA_OBRIGATORIA(*MSKDT_OJRH, QStringLiteral("Data da Ocorrencia")))
        return ui::Inconsistencia::jaMostrada(MSKDT_OJRH);
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBMOTIVO, *LBLMotJRH, QStringLiteral("Motivo da Justificativa"))) {
        // The free-text type may have locked this list, and a disabled control cannot receive the
        // focus.
        CMBMOTIVO->setEnabled(true);
        ui::primeiroNaTabulacao(CMBMOTIVO);
        TABGERAL->setCurrentIndex(ABA_JUSTIFICATIVA);
        return ui::Inconsistencia::jaMostrada(nullptr);
    }
    return std::nullopt;
}

void ADM_FRMRH_CENTRAL::BtConcluir_Click()
{
    // Must come before the reads below: toInt turns an empty label into 0 and fromString turns an
    // unreadable text into an invalid date, and neither conversion reports it here.
    if (!consistir())
        return;
    Justificativa j;
    if (!LBLCF->text().isEmpty())
        j.cf = LBLCF->text().toInt();
    j.tipo = LBLIDtJRH->text().toInt();
    j.motivo = LBLMotJRH->text().toInt();
    j.ocorrencia = QDate::fromString(MSKDT_OJRH->texto(), u"dd/MM/yyyy");
    // Only SIM counts as a receipt; NÃO and an unanswered list both give false.
    j.comprovante = CMBCOMPROVANTE->currentText() == QStringLiteral("SIM");
    j.texto = TXTJUSTIFICATIVA->toPlainText();
    j.cus = sessao().CUS;
    j.emissao = sessao().data;
    // The new number is kept in the object because the view is redrawn right after; ultimoNumero()
    // hands it to the caller.
    ultimoNumero_ = GRAVAR_JUSTIFICATIVA(j);
    // Back to the start view, without a message.
    BtCancelar_Click();
}

void abrirAdmFrmRhCentral(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new ADM_FRMRH_CENTRAL(sessao, pai);
    // The screen deletes itself when it closes, so the pointer must not be used after the modal
    // call.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
