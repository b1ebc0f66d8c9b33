/*
 * Draws a calculator window and turns clicks on its keys into calls on calc_, which holds the
 * entry, the subtotal, the total and the tape. The constructor builds the widgets, then
 * ligarTeclas binds the handlers. A digit or operation key changes calc_ first, then passes
 * through aposTecla to mostrar, which copies the state of calc_ to the displays and the tape. The
 * screen does no arithmetic itself, so a change in calc_ is seen only after mostrar. caber fits
 * the display fonts, both from mostrar and when a display is resized or shown. iniciar has to run
 * before the window opens.
 */
#include "services/sis_frmcalculadora.h"

#include "core/ui/area_tela.h"
#include "core/ui/eventos.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace arv::servicos {

namespace kit = ui::kit;

namespace {

constexpr qint32 kCfs = 97;

// Error tags of the screen's own procedures.
namespace proc {
// Each number travels to aoClicarBotao together with the name of its handler. They are all
// different within this screen, so a reported tag points to one key; a new key needs a number not
// yet taken here.
inline constexpr int BTPONTO_Click = 4;
inline constexpr int BTSOM_Click = 7;
inline constexpr int BTVOZ_Click = 8;
inline constexpr int BTCIENTIFICA_Click = 2;
inline constexpr int BTFINANCEIRA_Click = 3;
inline constexpr int BTCE_Click = 21;
inline constexpr int BTDIVIDIR_Click = 22;
inline constexpr int BTIGUAL_Click = 23;
inline constexpr int BTLIMPA_Click = 24;
inline constexpr int BTMUDAR_Click = 25;
inline constexpr int BTMULTIPLICAR_Click = 26;
inline constexpr int BTPORCENTAGEM_Click = 27;
inline constexpr int BTSOMAR_Click = 29;
inline constexpr int BTSUBTRAIR_Click = 30;
// BT0_Click to BT9_Click.
inline constexpr int BT_Click[10] = {9, 10, 11, 12, 13, 14, 15, 16, 19, 20};
} // namespace proc

const QString kTecleLimpar = QStringLiteral("PARA INICIAR UM NOVO CALCULO TECLE LIMPAR");
const QString kEmConstrucao = QStringLiteral("EM CONSTRUCAO ,NA PROXIMA VERSAO");
const QString kEmBreve = QStringLiteral("EM BREVE EM DESENVOLVIMENTO AGUARDE NAS PROXIMAS VERSOES !!!!!");
const QString kForaDoLimite =
    QStringLiteral("O RESULTADO ULTRAPASSA O LIMITE DA CALCULADORA. O VALOR ANTERIOR FOI MANTIDO");

// Writes a colour in style sheet syntax: QColor(255, 192, 192) becomes "rgb(255, 192, 192)". The
// alpha channel is dropped, so a translucent colour would be drawn solid.
QString rgb(const QColor &c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The faces the adding machine is drawn in; the desktop substitutes one it has.
const QString kArial = QStringLiteral("Arial");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// Starts from the widget's current font, so whatever is not set here is kept. An empty familia
// leaves the family as it is; that is how the subtotal and total displays keep the window's own
// face.
QFont fonte(const QWidget *w, qreal pontos, bool negrito = true, const QString &familia = QString())
{
    QFont f = w->font();
    if (!familia.isEmpty())
        f.setFamily(familia);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

// A key of the pad or the left column: its face filled with its colour, its caption large.
QPushButton *teclaColorida(QWidget *pai, const char *nome, const QString &legenda, const QColor &face, qreal pontos = 24,
                           const QString &familia = kSansSerif)
{
    QPushButton *b = kit::botao(pai, nome, legenda);
    b->setFont(fonte(b, pontos, true, familia));
    // The colour is set by style sheet, and a sheet that styles the border replaces the native
    // button drawing. The focus and pressed looks therefore have to be spelled out, or the user
    // could not see which key has the focus.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }"
                                    "QPushButton:focus { border: 2px solid black; }"
                                    "QPushButton:pressed { border: 3px inset gray; }")
                         .arg(rgb(face)));
    b->setMinimumSize(80, 48);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return b;
}

// The point size a display is drawn at, and the property that keeps it.
constexpr char kPontos[] = "pontosDesenho";

// A display on white. Its text never widens the window: the layout ignores the
// text's width, and a number too long for the display is drawn smaller.
QLabel *mostrador(QWidget *pai, const char *nome, qreal pontos, Qt::Alignment alinhamento, const QColor &cor,
                  const QString &familia = QString())
{
    // The design size is stored on the label as a property because caber later overwrites the
    // font. Without it, a display shrunk for a long number could not find its way back to full
    // size.
    QLabel *l = kit::rotulo(pai, nome, {.moldura = kit::Moldura::Afundada, .alinhamento = alinhamento});
    l->setFont(fonte(l, pontos, true, familia));
    l->setProperty(kPontos, pontos);
    // Ignored applies to the width only; the vertical policy is read back and passed on unchanged,
    // so the height still follows the font.
    l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    l->setStyleSheet(QStringLiteral("QLabel { background-color: white; color: %1; }").arg(rgb(cor)));
    return l;
}

// The display's font at its own size, or smaller until its text fits its width.
void caber(QLabel *l)
{
    // A label that never went through mostrador has no such property; toReal() then gives 0 and
    // the label is left alone.
    const qreal desenho = l->property(kPontos).toReal();
    if (desenho <= 0)
        return;
    QFont f = l->font();
    // The search restarts from the design size each time, not from the current font, so a display
    // grows again when its text gets shorter.
    f.setPointSizeF(desenho);
    // The usable width is the contents rectangle less the margin on both sides and 4 spare pixels:
    // with 200 pixels and a margin of 2, the text may take 200 - 4 - 4 = 192.
    const int largura = l->contentsRect().width() - 2 * l->margin() - 4;
    const QString texto = l->text();
    // Tries one point less per turn and stops at the first size that fits. From 36 it goes 36, 35,
    // down to 7; from 8.25 it goes 8.25, 7.25, 6.25. If none fits, the last size tried stays and
    // the text may be cut. An empty text, or a label with no width yet, stops at the design size.
    for (qreal p = desenho; p > 6; p -= 1) {
        f.setPointSizeF(p);
        if (texto.isEmpty() || largura <= 0 || QFontMetrics(f).horizontalAdvance(texto) <= largura)
            break;
    }
    // The font is set only when it differs. Setting it makes the label recalculate its geometry,
    // which can bring another resize event and so another call from eventFilter; the comparison
    // lets that settle.
    if (f != l->font())
        l->setFont(f);
}

} // namespace

// Pale red for off and pale green for on. The constructor paints both switches with kDesligado,
// which matches the starting value false of voz_ and som_; from then on pintarChave picks the
// colour.
const QColor SIS_FRMCALCULADORA::kDesligado(255, 192, 192);
const QColor SIS_FRMCALCULADORA::kLigado(192, 255, 192);

SIS_FRMCALCULADORA::SIS_FRMCALCULADORA(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'S', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMCALCULADORA"));
    setWindowTitle(QStringLiteral("CALCULADORA"));
    CMBSEL->hide(); // one state, no action list

    // Top row.
    auto topo = [this](const char *nome, const QString &legenda, QStyle::StandardPixmap figura) {
        QPushButton *b = kit::botao(corpo(), nome, legenda);
        b->setIcon(style()->standardIcon(figura));
        b->setIconSize(QSize(32, 32));
        b->setMinimumSize(66, 66);
        return b;
    };
    BTCIENTIFICA = topo("BTCIENTIFICA", QStringLiteral("Cientifica"), QStyle::SP_ComputerIcon);
    BTFINANCEIRA = topo("BTFINANCEIRA", QStringLiteral("Financeira"), QStyle::SP_FileDialogDetailedView);
    BtImp = topo("BtImp", QStringLiteral("Im&primir"), QStyle::SP_FileIcon);
    BTAJUDA = topo("BTAJUDA", QStringLiteral("A&JUDA"), QStyle::SP_DialogHelpButton);
    BTSAIR = topo("BTSAIR", QStringLiteral("Sair"), QStyle::SP_DialogCloseButton);
    auto *linhaTopo = new QHBoxLayout;
    linhaTopo->addWidget(BTCIENTIFICA);
    linhaTopo->addWidget(BTFINANCEIRA);
    linhaTopo->addStretch(1);
    // These three come after the stretch and so sit at the right edge. The layout gives a hidden
    // BtImp no room, so the other two do not leave a gap for it.
    for (QPushButton *b : {BtImp, BTAJUDA, BTSAIR})
        linhaTopo->addWidget(b);
    auto *linha1 = new QFrame(corpo());
    linha1->setObjectName(QStringLiteral("Line1"));
    linha1->setFrameShape(QFrame::HLine);
    linha1->setFrameShadow(QFrame::Sunken);

    // The band: the entry panel and the subtotal panel side by side, the total
    // panel across both and in front of them when shown.
    const QColor azul(0, 0, 192);
    FRA1 = kit::quadro(corpo(), "FRA1");
    LBLT = mostrador(FRA1, "LBLT", 36, Qt::AlignCenter, Qt::black, kArial);
    auto *l1 = new QVBoxLayout(FRA1);
    l1->addWidget(LBLT);

    FRASUBTOTAL = kit::quadro(corpo(), "FRASUBTOTAL");
    LBLOPERACAO = mostrador(FRASUBTOTAL, "LBLOPERACAO", 8.25, Qt::AlignCenter, azul);
    // mostrador gives its labels a sunken frame; the operation name is a caption above the number,
    // so its frame is removed again.
    LBLOPERACAO->setFrameShape(QFrame::NoFrame);
    LBLMSUB = kit::legenda(FRASUBTOTAL, QStringLiteral("SUBTOTAL"), "LBLMSUB", {.alinhamento = Qt::AlignCenter});
    LBLMSUB->setFont(fonte(LBLMSUB, 8.25));
    LBLSUBTOTAL = mostrador(FRASUBTOTAL, "LBLSUBTOTAL", 27, Qt::AlignLeft | Qt::AlignVCenter, QColor(0, 0, 128));
    auto *ls = new QVBoxLayout(FRASUBTOTAL);
    ls->setSpacing(2);
    ls->addWidget(LBLOPERACAO);
    ls->addWidget(LBLMSUB);
    ls->addWidget(LBLSUBTOTAL, 1);

    FRATOTAL = kit::quadro(corpo(), "FRATOTAL", QStringLiteral("TOTAL"));
    LBLT1 = kit::legenda(FRATOTAL, QStringLiteral("TOTAL"), "LBLT1", {.alinhamento = Qt::AlignCenter});
    LBLT1->setFont(fonte(LBLT1, 48));
    LBLT1->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(192, 255, 255); color: %1; }").arg(rgb(azul)));
    LBLTOTAL = mostrador(FRATOTAL, "LBLTOTAL", 48, Qt::AlignLeft | Qt::AlignVCenter, Qt::black);
    auto *lt = new QHBoxLayout(FRATOTAL);
    lt->addWidget(LBLT1, 3);
    lt->addWidget(LBLTOTAL, 7);
    // Every panel drawn opaque, so the total panel covers the two it stands over.
    for (QGroupBox *f : {FRA1, FRASUBTOTAL, FRATOTAL})
        f->setAutoFillBackground(true);

    // FRATOTAL shares row 0 with the other two panels and spans both columns. The stretches 69 and
    // 31 divide the spare width between entry and subtotal, while the total panel takes the whole
    // band.
    auto *faixa = new QGridLayout;
    faixa->addWidget(FRA1, 0, 0);
    faixa->addWidget(FRASUBTOTAL, 0, 1);
    faixa->addWidget(FRATOTAL, 0, 0, 1, 2);
    faixa->setColumnStretch(0, 69);
    faixa->setColumnStretch(1, 31);
    FRATOTAL->raise();
    // One height for the band, whichever panel is in front, so the keys do not move.
    int altura = 0;
    // Takes the tallest of the three size hints and fixes it on all of them: hints of 90, 110 and
    // 100 give 110 for each. It has to come after the panels' layouts are filled, since the hints
    // are made from their contents.
    for (QGroupBox *f : {FRA1, FRASUBTOTAL, FRATOTAL})
        altura = std::max(altura, f->sizeHint().height());
    for (QGroupBox *f : {FRA1, FRASUBTOTAL, FRATOTAL})
        f->setFixedHeight(altura);

    // Left column.
    BTVOZ = teclaColorida(corpo(), "BTVOZ", QStringLiteral("VOZ"), kDesligado, font().pointSizeF(), font().family());
    BTVOZ->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    BTSOM = teclaColorida(corpo(), "BTSOM", QStringLiteral("SOM"), kDesligado, font().pointSizeF(), font().family());
    BTSOM->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    BTMUDAR = teclaColorida(corpo(), "BTMUDAR", QStringLiteral("+/_"), QColor(255, 192, 255));
    BTPORCENTAGEM = teclaColorida(corpo(), "BTPORCENTAGEM", QStringLiteral("%"), QColor(192, 192, 255));
    BTLIMPA = teclaColorida(corpo(), "BTLIMPA", QStringLiteral("LIMPA"), QColor(192, 255, 192), 13.5);
    BTCE = teclaColorida(corpo(), "BTCE", QStringLiteral("CE"), QColor(224, 224, 224));
    auto *esquerda = new QVBoxLayout;
    for (QPushButton *b : {BTVOZ, BTSOM, BTMUDAR, BTPORCENTAGEM, BTLIMPA, BTCE})
        esquerda->addWidget(b, 1);

    // Keypad.
    const QColor ciano(192, 255, 255);
    static const char *const nomes[10] = {"BT0", "BT1", "BT2", "BT3", "BT4", "BT5", "BT6", "BT7", "BT8", "BT9"};
    // The index in BT is the digit itself. The grid below, the tab sequence and ligarTeclas rely
    // on this, so the ten keys must stay in this order.
    for (int d = 0; d < 10; ++d)
        BT[d] = teclaColorida(corpo(), nomes[d], QString::number(d), ciano);
    BTPONTO = teclaColorida(corpo(), "BTPONTO", QStringLiteral("."), ciano);
    BTIGUAL = teclaColorida(corpo(), "BTIGUAL", QStringLiteral("="), QColor(255, 128, 0));
    BTSOMAR = teclaColorida(corpo(), "BTSOMAR", QStringLiteral("+"), QColor(0, 255, 0));
    BTSUBTRAIR = teclaColorida(corpo(), "BTSUBTRAIR", QStringLiteral("---"), QColor(255, 0, 0));
    BTMULTIPLICAR = teclaColorida(corpo(), "BTMULTIPLICAR", QStringLiteral("X"), QColor(255, 255, 128));
    BTDIVIDIR = teclaColorida(corpo(), "BTDIVIDIR", QStringLiteral("/"), QColor(255, 224, 192));
    // Laid out as on a desk calculator, with 7, 8, 9 at the top and the operations in the last
    // column. The position in this table is the position in the grid: BT[5] at [1][1] lands in row
    // 1, column 1.
    QPushButton *const teclado[4][4] = {{BT[7], BT[8], BT[9], BTDIVIDIR},
                                        {BT[4], BT[5], BT[6], BTMULTIPLICAR},
                                        {BT[1], BT[2], BT[3], BTSUBTRAIR},
                                        {BT[0], BTPONTO, BTIGUAL, BTSOMAR}};
    auto *pad = new QGridLayout;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            pad->addWidget(teclado[r][c], r, c);

    // Tape.
    LSTBOX1 = ui::nomeado(new QListWidget(corpo()), "LSTBOX1");
    LSTBOX1->setFont(fonte(LSTBOX1, 24, true, kSansSerif));
    LSTBOX1->setMinimumWidth(180);

    auto *meio = new QHBoxLayout;
    meio->addLayout(esquerda, 1);
    meio->addLayout(pad, 4);
    meio->addWidget(LSTBOX1, 3);

    // Only the last row has a stretch, so extra window height goes to the keys and the tape while
    // the band keeps its fixed height.
    auto *raiz = new QVBoxLayout(corpo());
    raiz->addLayout(linhaTopo);
    raiz->addWidget(linha1);
    raiz->addLayout(faixa);
    raiz->addLayout(meio, 1);
    resize(800, 600);

    // The tab sequence of the old screen.
    QWidget *ordem[] = {BT[1], BT[4], BT[3], BT[2], BT[5], BT[8], BT[7], BT[6], BT[9], BTSOMAR,
                        BTMULTIPLICAR, BT[0], BTSUBTRAIR, BTDIVIDIR, BTIGUAL, BTPONTO, BTMUDAR, BTPORCENTAGEM,
                        BTLIMPA, BTCE, BTSAIR, BTAJUDA, LSTBOX1, BTSOM, BTVOZ, BtImp, BTCIENTIFICA, BTFINANCEIRA};
    // setTabOrder places the second widget right after the first, so the pairs must be chained
    // from the front: BT1 to BT4, then BT4 to BT3, and so on. Calling them in another order would
    // break links already made.
    for (size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // The four labels whose font caber manages. A display added later must be listed here and in
    // caberMostradores, or a long number in it would be cut.
    for (QLabel *l : {LBLT, LBLOPERACAO, LBLSUBTOTAL, LBLTOTAL})
        l->installEventFilter(this);
    // Comes last because it uses the key pointers, which are null until created, and because
    // findChildren sees only the buttons that already exist.
    ligarTeclas();
}

SIS_FRMCALCULADORA::~SIS_FRMCALCULADORA()
{
    // Done in the destructor body, while calc_ and the other members are still alive. The child
    // widgets are deleted later, by the QWidget destructor, when the objects the handlers use are
    // already gone.
    desligarControles();
}

void SIS_FRMCALCULADORA::ligarTeclas()
{
    // The tag is looked up in a table and not computed, since the numbers skip from 16 for digit 7
    // to 19 for digit 8. The lambda copies d; a reference would dangle once the loop ends.
    for (int d = 0; d < 10; ++d)
        aoClicarBotao(BT[d], proc::BT_Click[d], QStringLiteral("BT%1_Click").arg(d),
                      [this, d] { aposTecla(calc_.digito(d)); });
    aoClicarBotao(BTPONTO, proc::BTPONTO_Click, QStringLiteral("BTPONTO_Click"), [this] { aposTecla(calc_.ponto()); });
    using Op = Calculadora::Operacao;
    aoClicarBotao(BTSOMAR, proc::BTSOMAR_Click, QStringLiteral("BTSOMAR_Click"),
                  [this] { aposTecla(calc_.operacao(Op::Somar)); });
    aoClicarBotao(BTSUBTRAIR, proc::BTSUBTRAIR_Click, QStringLiteral("BTSUBTRAIR_Click"),
                  [this] { aposTecla(calc_.operacao(Op::Subtrair)); });
    aoClicarBotao(BTMULTIPLICAR, proc::BTMULTIPLICAR_Click, QStringLiteral("BTMULTIPLICAR_Click"),
                  [this] { aposTecla(calc_.operacao(Op::Multiplicar)); });
    aoClicarBotao(BTPORCENTAGEM, proc::BTPORCENTAGEM_Click, QStringLiteral("BTPORCENTAGEM_Click"),
                  [this] { aposTecla(calc_.operacao(Op::Porcentagem)); });
    // Division and equals have methods of their own in Calculadora, while the other operations go
    // through operacao. All of them return an Aviso for aposTecla.
    aoClicarBotao(BTDIVIDIR, proc::BTDIVIDIR_Click, QStringLiteral("BTDIVIDIR_Click"),
                  [this] { aposTecla(calc_.dividir()); });
    aoClicarBotao(BTIGUAL, proc::BTIGUAL_Click, QStringLiteral("BTIGUAL_Click"), [this] { aposTecla(calc_.igual()); });
    // CE and LIMPA yield no warning to show, so they skip aposTecla and must call mostrar
    // themselves.
    aoClicarBotao(BTCE, proc::BTCE_Click, QStringLiteral("BTCE_Click"), [this] {
        calc_.ce();
        mostrar();
    });
    aoClicarBotao(BTLIMPA, proc::BTLIMPA_Click, QStringLiteral("BTLIMPA_Click"), [this] {
        calc_.limpa();
        mostrar();
    });
    aoClicarBotao(BTMUDAR, proc::BTMUDAR_Click, QStringLiteral("BTMUDAR_Click"),
                  [this] { ui::MSG(kEmConstrucao, QString(), this); });
    aoClicarBotao(BTCIENTIFICA, proc::BTCIENTIFICA_Click, QStringLiteral("BTCIENTIFICA_Click"),
                  [this] { ui::MSG(kEmBreve, QString(), this); });
    aoClicarBotao(BTFINANCEIRA, proc::BTFINANCEIRA_Click, QStringLiteral("BTFINANCEIRA_Click"),
                  [this] { ui::MSG(kEmBreve, QString(), this); });
    // The flag is turned before painting, so the key shows the new state. LIMPAR_CAMPOS leaves
    // voz_ and som_ alone, so clearing the calculation does not switch them off.
    aoClicarBotao(BTVOZ, proc::BTVOZ_Click, QStringLiteral("BTVOZ_Click"), [this] {
        voz_ = !voz_;
        pintarChave(BTVOZ, voz_);
    });
    aoClicarBotao(BTSOM, proc::BTSOM_Click, QStringLiteral("BTSOM_Click"), [this] {
        som_ = !som_;
        pintarChave(BTSOM, som_);
    });
    aoClicarBotao(BTSAIR, ui::proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { BTSAIR_Click(); });
    // "Im&primir" and "A&JUDA" have no action.

    // Keys are pressed with the mouse, or with Space or Enter on the focused key;
    // typing on the keyboard enters nothing.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (b == BtImp || b == BTAJUDA)
            continue;
        // Code 13 is the carriage return. Returning true marks the key as handled; for others,
        // such as Space, false leaves QPushButton to react as usual. click() emits the same signal
        // as the mouse, so the handler bound above runs in both cases.
        ui::eventos::regraTecla(b, [b](QKeyEvent *k) {
            if (ui::eventos::codigoTecla(k) != 13)
                return false;
            b->click();
            return true;
        });
    }
}

void SIS_FRMCALCULADORA::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
    // Qt remembers the focus widget of a window not yet shown, so key 1 has the focus when the
    // screen opens.
    BT[1]->setFocus(Qt::OtherFocusReason);
}

void SIS_FRMCALCULADORA::showEvent(QShowEvent *e)
{
    // A spontaneous show event comes from the window system, for instance when a minimized window
    // is restored. Those are passed over, so a window the user has moved stays where it was put.
    ui::Tela::showEvent(e);
    // The adding machine opens at the top left corner of the desktop.
    if (!e->spontaneous())
        move(ui::areaDisponivel(this).topLeft());
}

void SIS_FRMCALCULADORA::LIMPAR_CAMPOS()
{
    calc_.limpa();
    mostrar();
}

void SIS_FRMCALCULADORA::IDENTIFICAR_FORMULARIO()
{
    // Its procedure and process only: the screen has no action list and no step.
    identificarProcedimento();
}

void SIS_FRMCALCULADORA::MOSTRAR_BOTOES()
{
    BTCIENTIFICA->setVisible(LBLPROCESSO == ui::modo::INICIAR);
    BTFINANCEIRA->setVisible(LBLPROCESSO == ui::modo::INICIAR);
    // The print key is put away here and comes back in mostrar once calc_ reports that there has
    // been a total.
    BtImp->hide();
}

void SIS_FRMCALCULADORA::MOSTRAR_OBJETOS()
{
    pintarChave(BTVOZ, voz_);
    pintarChave(BTSOM, som_);
    mostrar();
}

// The calculator call is evaluated as the argument, so calc_ has already handled the key on entry.
// TecleLimpar is reported while the displays still show the state before the key; ForaDoLimite
// comes after the refresh, so its text about the kept value matches what is on screen.
void SIS_FRMCALCULADORA::aposTecla(Calculadora::Aviso aviso)
{
    if (aviso == Calculadora::Aviso::TecleLimpar)
        ui::MSG(kTecleLimpar, QString(), this);
    mostrar();
    if (aviso == Calculadora::Aviso::ForaDoLimite)
        ui::MSG(kForaDoLimite, QString(), this);
}

// Has to run after each change of calc_. The tape is compared by length only: if it were emptied
// and refilled to the same length between two calls, the old lines would stay in the list.
void SIS_FRMCALCULADORA::mostrar()
{
    LBLT->setText(calc_.entrada());
    LBLOPERACAO->setText(calc_.nomeOperacao());
    LBLSUBTOTAL->setText(calc_.subtotal());
    LBLTOTAL->setText(calc_.total());
    caberMostradores();
    // Before the first operation key the entry panel keeps its plain frame.
    FRA1->setTitle(calc_.palavraPainel());
    // Both panels follow the same flag with opposite sense, so one of them is shown at a time. The
    // subtotal panel is not touched; FRATOTAL simply covers it.
    FRA1->setVisible(!calc_.totalMostrado());
    FRATOTAL->setVisible(calc_.totalMostrado());
    if (calc_.houveTotal())
        BtImp->show();

    // Lines are only ever added at the end, or all taken away.
    const QStringList &fita = calc_.fita();
    if (LSTBOX1->count() > fita.size())
        LSTBOX1->clear();
    // Adds just the missing lines: with 5 rows in the list and 7 in the tape, rows 5 and 6 are
    // appended. After a clear the count is 0 and the loop refills from the start.
    for (qsizetype i = LSTBOX1->count(); i < fita.size(); ++i)
        LSTBOX1->addItem(fita.at(i));
    LSTBOX1->scrollToBottom();
}

void SIS_FRMCALCULADORA::caberMostradores()
{
    for (QLabel *l : {LBLT, LBLOPERACAO, LBLSUBTOTAL, LBLTOTAL})
        caber(l);
}

bool SIS_FRMCALCULADORA::eventFilter(QObject *objeto, QEvent *e)
{
    // A display's width is known only once it is laid out and shown.
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
        if (auto *l = qobject_cast<QLabel *>(objeto))
            caber(l);
    return ui::Tela::eventFilter(objeto, e);
}

void SIS_FRMCALCULADORA::pintarChave(QPushButton *b, bool ligada)
{
    const QColor face = ligada ? kLigado : kDesligado;
    // The colour is also kept as a property, where it can be read back without parsing the style
    // sheet.
    b->setProperty("face", face);
    // Replaces the whole sheet set by teclaColorida, so the border and the focus rule have to be
    // written again here.
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; }"
                                    "QPushButton:focus { border: 2px solid black; }")
                         .arg(rgb(face)));
}

void abrirSisFrmCalculadora(const db::Sessao &sessao, QWidget *pai)
{
    // The window deletes itself on closing, so tela must not be used after abrirModal. iniciar
    // comes first so that the screen opens with its displays already set.
    auto *tela = new SIS_FRMCALCULADORA(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::servicos
