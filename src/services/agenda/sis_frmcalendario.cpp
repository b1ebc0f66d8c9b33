/*
 * Builds a calendar screen on the ui::Tela base: the session date with one digit per label, and
 * month and year lists over a week grid whose cells stay blank. The constructor creates the
 * widgets, ties them to their handlers and enters the start mode last. After that LBLPROCESSO, the
 * current mode, decides what the overrides show, and PSE, the current step, decides with it
 * whether the two lists are filled. The overrides use the widget pointers without testing them, so
 * each widget must exist before a mode is entered.
 */
#include "services/agenda/sis_frmcalendario.h"

#include "core/ui/kit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;

namespace {

constexpr qint32 kCfs = 98;

// Tags the old screen gave these handlers: each shares one of another procedure.
constexpr int MOSTRAR_DATAATUAL_ = 9;
constexpr int CMBANO_Click_ = 2;
constexpr int CMBMES_Click_ = 3;

// The day cells: a sunken panel each.
constexpr kit::Rotulo kDia{.moldura = kit::Moldura::Afundada, .largura = 40, .alinhamento = Qt::AlignCenter,
                           .altura = 28};
constexpr kit::Rotulo kDigito{.moldura = kit::Moldura::Afundada, .largura = 24, .alinhamento = Qt::AlignCenter};

} // namespace

SIS_FRMCALENDARIO::SIS_FRMCALENDARIO(const db::Sessao &sessao, QWidget *pai) : ui::Tela(u'S', kCfs, sessao, pai)
{
    setObjectName(QStringLiteral("SIS_FRMCALENDARIO"));
    setWindowTitle(QStringLiteral("CALENDARIO"));
    renomearProcedimento(ui::proc::IDENTIFICAR_FORMULARIO, QStringLiteral("S-0098-000001"),
                         QStringLiteral("IDENTIFICAR_FORMULARIO"));
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(101), QStringLiteral("BTCANCELAR_Click"));

    FRAOPCAO = kit::quadro(corpo(), "FRAOPCAO", QStringLiteral("SELECIONE"));
    LBLSELECAOTXT = kit::rotulo(FRAOPCAO, "LBLSELECAO");
    CMBMES = kit::lista(FRAOPCAO, "CMBMES", {.largura = 10, .digitavel = true});
    // Nine characters hold the longest name in the list, FEVEREIRO. lineEdit() is null on a list
    // that takes no typing, so digitavel must stay true above.
    CMBMES->lineEdit()->setMaxLength(9);
    CMBANO = kit::lista(FRAOPCAO, "CMBANO", {.largura = 5, .digitavel = true});
    CMBANO->lineEdit()->setMaxLength(4);
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA");
    // This only frees CMBSEL from the base's row. Adding it to the grid below makes FRAOPCAO its
    // parent, so it hides and shows with that frame.
    linhaAcao()->removeWidget(CMBSEL);
    // The screen's three lists take typed text.
    CMBSEL->setEditable(true);
    // Otherwise Enter on typed text would add that text to the list as a new action.
    CMBSEL->setInsertPolicy(QComboBox::NoInsert);
    // An action text is at most as long as the step's column.
    CMBSEL->lineEdit()->setMaxLength(100);
    {
        auto *g = new QGridLayout(FRAOPCAO);
        g->addWidget(LBLSELECAOTXT, 0, 0, 1, 3);
        g->addWidget(CMBSEL, 1, 0);
        g->addWidget(CMBMES, 1, 1);
        g->addWidget(CMBANO, 1, 2);
        g->addWidget(LBLAJUDA, 2, 0, 1, 3);
        g->setColumnStretch(3, 1);
    }

    FRADADOS = kit::quadro(corpo(), "FRADADOS");
    LBLMES = kit::rotulo(FRADADOS, "LBLMES");
    LBLANO = kit::rotulo(FRADADOS, "LBLANO");
    {
        auto *g = new QGridLayout(FRADADOS);
        g->addWidget(LBLMES, 0, 0, 1, 4);
        g->addWidget(LBLANO, 0, 4, 1, 3);
        const char *semana[] = {"SE", "TE", "QT", "QI", "SX", "SB", "DO"};
        for (int c = 0; c < 7; ++c) {
            const QString sigla = QString::fromLatin1(semana[c]);
            auto *coluna = kit::quadro(FRADADOS, qPrintable(u"FRA" + sigla));
            auto *v = new QVBoxLayout(coluna);
            v->addWidget(kit::legenda(coluna, sigla, nullptr, {.alinhamento = Qt::AlignCenter}));
            // dias fills column by column, so row l of column c is dias[c * 5 + l]: the third cell
            // of QT (c = 2, l = 2) is dias[12], named LBLQT2.
            for (int l = 0; l < 5; ++l) {
                QLabel *d = kit::rotulo(coluna, qPrintable(QStringLiteral("LBL%1%2").arg(sigla).arg(l)), kDia);
                v->addWidget(d);
                dias << d;
            }
            g->addWidget(coluna, 1, c);
        }
    }

    FRADATA = kit::quadro(corpo(), "FRADATA", QStringLiteral("DATA ATUAL"));
    {
        auto *v = new QVBoxLayout(FRADATA);
        // Each pair carries the address of a member pointer, so one loop can create a label and
        // store it in the class. digitos() needs all eight set.
        auto par = [&](const QString &titulo, std::initializer_list<std::pair<QLabel **, const char *>> rotulos) {
            v->addWidget(kit::legenda(FRADATA, titulo, nullptr, {.alinhamento = Qt::AlignCenter}));
            for (const auto &[membro, nome] : rotulos) {
                *membro = kit::rotulo(FRADATA, nome, kDigito);
                v->addWidget(*membro, 0, Qt::AlignHCenter);
            }
        };
        par(QStringLiteral("DIA"), {{&LBLDIA0, "LBLDIA0"}, {&LBLDIA1, "LBLDIA1"}});
        par(QStringLiteral("MES"), {{&LBLMES0, "LBLMES0"}, {&LBLMES1, "LBLMES1"}});
        par(QStringLiteral("ANO"),
            {{&LBLANO0, "LBLANO0"}, {&LBLANO1, "LBLANO1"}, {&LBLANO2, "LBLANO2"}, {&LBLANO3, "LBLANO3"}});
        v->addStretch(1);
    }

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(FRAOPCAO);
    esquerda->addWidget(FRADADOS, 1);
    auto *raiz = new QHBoxLayout(corpo());
    raiz->addLayout(esquerda, 1);
    raiz->addWidget(FRADATA);

    BTCANCELAR = kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA A OPERAÇÃO EM ANDAMENTO"));
    BTSAIR = kit::botao(this, "BTSAIR", QStringLiteral("&Sair"));
    linhaBotoes()->addWidget(BTCANCELAR);
    linhaBotoes()->addWidget(BTSAIR);
    aoClicarBotao(BTCANCELAR, ui::proc::BtCancelar_Click, QStringLiteral("BTCANCELAR_Click"),
                  [this] { BtCancelar_Click(); });
    aoClicarBotao(BTSAIR, ui::proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { BTSAIR_Click(); });
    aoEscolher(CMBMES, CMBMES_Click_, QStringLiteral("CMBMES_Click"), [this] { CMBMES_Click(); });
    aoEscolher(CMBANO, CMBANO_Click_, QStringLiteral("CMBANO_Click"), [this] { CMBANO_Click(); });

    // Form_Load
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        resize(800, 600);
        // Runs after everything is built because the mode's overrides touch the widgets. Virtual
        // calls made from this constructor reach this class's overrides; from the base constructor
        // they would not.
        reiniciarEm(modo::INICIAR);
    });
}

SIS_FRMCALENDARIO::~SIS_FRMCALENDARIO()
{
    // Must happen in this body: once it ends, dias is destroyed, while the child widgets live on
    // until the QWidget destructor, and their handlers capture this.
    desligarControles();
}

// Day, month, year, left to right. MOSTRAR_DATAATUAL pairs this order with its table of positions,
// so the two must change together.
QList<QLabel *> SIS_FRMCALENDARIO::digitos() const
{
    return {LBLDIA0, LBLDIA1, LBLMES0, LBLMES1, LBLANO0, LBLANO1, LBLANO2, LBLANO3};
}

// Clears the date digits as well; they stay blank until MOSTRAR_OBJETOS runs and has them written
// again.
void SIS_FRMCALENDARIO::LIMPAR_CAMPOS()
{
    for (QLabel *l : digitos())
        l->clear();
    LBLMES->clear();
    LBLANO->clear();
    for (QLabel *d : dias)
        d->clear();
}

// Step 2153 gives INFORMAR, the one mode that shows the month and year lists; any other step gives
// SEL.
QString SIS_FRMCALENDARIO::modoDoPasso(qint32 pse)
{
    return pse == PASSO_MES_ANO ? modo::INFORMAR.toString() : modo::SEL.toString();
}

void SIS_FRMCALENDARIO::CARREGAR_COMBO()
{
    // Set before the test below, so the selection text is refreshed in every mode.
    LBLSELECAOTXT->setText(LBLSELECAO);
    if (LBLPROCESSO != modo::INFORMAR || PSE != PASSO_MES_ANO)
        return;
    // Rebuilt at each choice of the action, so the lists never double.
    CMBMES->clear();
    CMBMES->addItems({QStringLiteral("JAMEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
                      QStringLiteral("ABRIL"), QStringLiteral("MAIO"), QStringLiteral("JUNHO"),
                      QStringLiteral("JULHO"), QStringLiteral("AGOSTO"), QStringLiteral("SETEMBRO"),
                      QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO")});
    // Filling an empty combo box selects its first item. Index -1 leaves the text empty, so no
    // month appears chosen before the user picks one.
    CMBMES->setCurrentIndex(-1);
    CMBANO->clear();
    CMBANO->addItems({QStringLiteral("2003"), QStringLiteral("2004"), QStringLiteral("2005")});
    CMBANO->setCurrentIndex(-1);
    CMBMES->show();
    CMBANO->show();
}

void SIS_FRMCALENDARIO::MOSTRAR_BOTOES()
{
    BTCANCELAR->hide();
    BTSAIR->hide();
    if (LBLPROCESSO == modo::INICIAR) {
        BTSAIR->show();
    } else if (LBLPROCESSO == modo::INFORMAR || LBLPROCESSO == modo::SEL) {
        BTSAIR->show();
        BTCANCELAR->show();
    }
}

void SIS_FRMCALENDARIO::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCAO), static_cast<QWidget *>(CMBMES),
                       static_cast<QWidget *>(CMBANO), static_cast<QWidget *>(LBLANO), static_cast<QWidget *>(LBLMES),
                       static_cast<QWidget *>(FRADADOS)})
        w->hide();
    // Comes before the mode test, so the date is written even in a mode that returns early below.
    // FRADATA is not among the widgets hidden above.
    guardar(MOSTRAR_DATAATUAL_, QStringLiteral("MOSTRAR_DATAATUAL"), [this] { MOSTRAR_DATAATUAL(); });
    if (LBLPROCESSO == modo::INICIAR)
        LBLAJUDA->setText(QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"));
    else if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::INFORMAR)
        LBLAJUDA->setText(QStringLiteral("CALENDARIO ARVENTIS"));
    else
        return;
    FRAOPCAO->show();
    LBLAJUDA->show();
    FRADADOS->show();
    // A child hidden by its own hide() stays hidden when its parent is shown, so the lists need
    // their own show() besides that of FRAOPCAO.
    if (LBLPROCESSO == modo::INFORMAR) {
        CMBMES->show();
        CMBANO->show();
    }
}

void SIS_FRMCALENDARIO::MOSTRAR_DATAATUAL()
{
    // 05/03/2004 gives the digits 0 5 0 3 2 0 0 4, the slashes at positions 2 and 5 being skipped.
    // An invalid date gives an empty string, and so eight zeros.
    const QString data = sessao().data.toString(u"dd/MM/yyyy");
    // Characters 1, 2, 4, 5 and 7 to 10 of "dd/mm/yyyy"; a missing one reads 0.
    const int posicoes[] = {0, 1, 3, 4, 6, 7, 8, 9};
    const QList<QLabel *> rotulos = digitos();
    for (int i = 0; i < rotulos.size(); ++i) {
        const int p = posicoes[i];
        const QChar c = p < data.size() ? data.at(p) : QChar();
        rotulos[i]->setText(c.isDigit() ? QString(c) : QStringLiteral("0"));
    }
}

// A new month empties the year text, so the year is picked after the month; that second choice is
// what runs MOSTRAR_DADOS.
void SIS_FRMCALENDARIO::CMBMES_Click()
{
    if (!CMBMES->currentText().isEmpty())
        CMBANO->setEditText(QString());
}

void SIS_FRMCALENDARIO::CMBANO_Click()
{
    // The grid is not filled: the month shown stays the user's reading.
    if (!CMBANO->currentText().isEmpty())
        guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
}

} // namespace arv::servicos
