/*
 * Runs four linked lists in which a pick is looked up by its text, its code is written to the
 * label beside it, and that code filters the list below. A user's pick arrives through the
 * connections made in ligar, passes through escolher, which adds the screen's guard and hooks, and
 * ends in the level's own Click method. Lower levels read their parents' codes back from the
 * labels, so each Click method sets its label before it refills the next list. The options alter
 * the subject's frame, the warnings, the shared topics and the keeping of the step's code.
 */
#include "services/cascata_documentacao.h"

#include "core/db/conexao.h"
#include "core/db/consulta.h"
#include "core/records/documentacao.h"
#include "core/ui/kit.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace arv::servicos {

namespace kit = ui::kit;

namespace {

QGroupBox *quadroNivel(QWidget *pai, const char *nome, const QString &legenda)
{
    return kit::quadro(pai, nome, legenda);
}

QComboBox *listaNivel(QWidget *f, const char *nome)
{
    return kit::lista(f, nome, {.largura = 40, .cresce = true});
}

QLabel *codigoNivel(QWidget *f, const char *nome)
{
    return kit::rotulo(f, nome, {.largura = 60});
}

// The row has no parent yet: the caller must hand it to setLayout or addLayout, which takes
// ownership. The list has stretch 1 and the code none, so spare width goes to the list.
QHBoxLayout *linhaNivel(QComboBox *lista, QLabel *codigo)
{
    auto *l = new QHBoxLayout;
    l->addWidget(lista, 1);
    l->addWidget(codigo);
    return l;
}

// One source for the text, since it is either the frame's title or the caption, depending on
// assuntoSemQuadro.
QString legendaAssunto()
{
    return QStringLiteral("AST-ASSUNTOS DO SISTEMA ARVENTIS");
}

} // namespace

CascataDocumentacao::CascataDocumentacao(QWidget *pai) : CascataDocumentacao(OpcoesCascata{}, pai) {}

// Members are initialised in the order the header declares them, not in the order written here.
// FRAASSUNTO must precede nivelAssunto, and nivelAssunto the subject's widgets that take it as
// parent. The private opcoes_ comes after them all, so these initialisers read the parameter
// opcoes. Of FRAASSUNTO and LBLMASSUNTO exactly one is null.
CascataDocumentacao::CascataDocumentacao(const OpcoesCascata &opcoes, QWidget *pai)
    : QWidget(pai),
      FRAASSUNTO(opcoes.assuntoSemQuadro ? nullptr : quadroNivel(this, "FRAASSUNTO", legendaAssunto())),
      nivelAssunto(FRAASSUNTO ? static_cast<QWidget *>(FRAASSUNTO) : new QWidget(this)),
      LBLMASSUNTO(FRAASSUNTO ? nullptr : kit::legenda(nivelAssunto, legendaAssunto(), "LBLMASSUNTO")),
      CMBDOC_AST(listaNivel(nivelAssunto, "CMBDOC_AST")),
      LBLAST(codigoNivel(nivelAssunto, "LBLAST")),
      FRATOPICO(quadroNivel(this, "FRATOPICO", QStringLiteral("TOPICOS -TOP"))),
      CMBDOC_TOPICO(listaNivel(FRATOPICO, "CMBDOC_TOPICO")),
      LBLTOP(codigoNivel(FRATOPICO, "LBLTOP")),
      FRAPROCEDIMENTO(quadroNivel(this, "FRAPROCEDIMENTO", QStringLiteral("PROCEDIMENTO PRC"))),
      CMBDOC_PROCEDIMENTO(listaNivel(FRAPROCEDIMENTO, "CMBDOC_PROCEDIMENTO")),
      LBLTPPAST(codigoNivel(FRAPROCEDIMENTO, "LBLTPPAST")),
      FRAPROCESSOS(quadroNivel(this, "FRAPROCESSOS", QStringLiteral("PROCESSOS PSE"))),
      CMBPROCESSOS(listaNivel(FRAPROCESSOS, "CMBPROCESSOS")),
      LBLPSE(codigoNivel(FRAPROCESSOS, "LBLPSE")),
      opcoes_(opcoes)
{
    setObjectName(QStringLiteral("CASCATA_DOC"));
    if (FRAASSUNTO) {
        FRAASSUNTO->setLayout(linhaNivel(CMBDOC_AST, LBLAST));
    } else {
        // The caption over the list's row, with no frame drawn around them.
        auto *a = new QVBoxLayout(nivelAssunto);
        a->setContentsMargins(0, 0, 0, 0);
        a->addWidget(LBLMASSUNTO);
        a->addLayout(linhaNivel(CMBDOC_AST, LBLAST));
    }
    FRATOPICO->setLayout(linhaNivel(CMBDOC_TOPICO, LBLTOP));
    FRAPROCEDIMENTO->setLayout(linhaNivel(CMBDOC_PROCEDIMENTO, LBLTPPAST));
    FRAPROCESSOS->setLayout(linhaNivel(CMBPROCESSOS, LBLPSE));
    // nivelAssunto stands for the subject level here because FRAASSUNTO may be null.
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *f : std::initializer_list<QWidget *>{nivelAssunto, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS})
        l->addWidget(f);
    // The stretch takes the height left over, so the visible levels stay at the top while lower
    // ones are hidden.
    l->addStretch(1);
}

CascataDocumentacao::~CascataDocumentacao() = default;

// Call it once: a second call would replace ligacao_ but add a second set of connections, and a
// pick would then run twice. The activated signal comes from a user's pick, not from clear or
// setCurrentIndex, so refilling a list does not set off the next level. The lambdas read ligacao_
// when the pick happens.
void CascataDocumentacao::ligar(Ligacao ligacao)
{
    ligacao_ = std::move(ligacao);
    connect(CMBDOC_AST, &QComboBox::activated, this, [this] {
        escolher(ligacao_.assunto, QStringLiteral("CMBDOC_AST_Click"), Nivel::Assunto,
                 &CascataDocumentacao::CMBDOC_AST_Click);
    });
    connect(CMBDOC_TOPICO, &QComboBox::activated, this, [this] {
        escolher(ligacao_.topico, QStringLiteral("CMBDOC_TOPICO_Click"), Nivel::Topico,
                 &CascataDocumentacao::CMBDOC_TOPICO_Click);
    });
    connect(CMBDOC_PROCEDIMENTO, &QComboBox::activated, this, [this] {
        escolher(ligacao_.procedimento, QStringLiteral("CMBDOC_PROCEDIMENTO_Click"), Nivel::Procedimento,
                 &CascataDocumentacao::CMBDOC_PROCEDIMENTO_Click);
    });
    connect(CMBPROCESSOS, &QComboBox::activated, this, [this] {
        escolher(ligacao_.passo, QStringLiteral("CMBPROCESSOS_Click"), Nivel::Passo,
                 &CascataDocumentacao::CMBPROCESSOS_Click);
    });
}

// Wraps one level's Click method with what the screen wants around it. The order is antes, the
// level's work, escolhido, so escolhido already finds the new code in the label and the next list
// filled.
void CascataDocumentacao::escolher(const ui::Etiqueta &etiqueta, const QString &nome, Nivel nivel,
                                   void (CascataDocumentacao::*passo)())
{
    QComboBox *lista = nivel == Nivel::Assunto         ? CMBDOC_AST
                       : nivel == Nivel::Topico        ? CMBDOC_TOPICO
                       : nivel == Nivel::Procedimento  ? CMBDOC_PROCEDIMENTO
                                                       : CMBPROCESSOS;
    auto corpo = [this, lista, nivel, passo] {
        // A pick of an empty text changes nothing, on the cascade nor on the screen.
        if (lista->currentText().isEmpty())
            return;
        if (ligacao_.antes)
            ligacao_.antes(nivel);
        (this->*passo)();
        if (ligacao_.escolhido)
            ligacao_.escolhido(nivel);
    };
    // The guard needs both a handler and a tag; if either is missing the same body runs directly,
    // hooks included.
    if (ligacao_.guarda && !etiqueta.vazia())
        ligacao_.guarda(etiqueta, nome, corpo);
    else
        corpo();
}

// Changes the list alone; the labels and the lower levels keep what they had.
void CascataDocumentacao::preencherAssuntos(const QStringList &assuntos)
{
    CMBDOC_AST->clear();
    CMBDOC_AST->addItems(assuntos);
    // A combo box selects its first item when filled from empty, which would look like a choice
    // nobody made.
    CMBDOC_AST->setCurrentIndex(-1);
}

void CascataDocumentacao::esconderTudo()
{
    for (QWidget *f : std::initializer_list<QWidget *>{nivelAssunto, FRATOPICO, FRAPROCEDIMENTO, FRAPROCESSOS})
        f->hide();
}

// Affects visibility only: codes and choices already in the widgets remain.
void CascataDocumentacao::mostrarInicio()
{
    esconderTudo();
    nivelAssunto->show();
}

void CascataDocumentacao::juntarAoAssunto(QWidget *controle)
{
    // With a frame this layout is the row itself. Without one it is a column: the caption at item
    // 0 and the row at item 1.
    QLayout *linha = nivelAssunto->layout();
    // indexOf sees a layout's direct items only, so a negative result means the list sits in a
    // nested row. The caption's item has no layout and is passed over; the row's item matches.
    if (linha->indexOf(CMBDOC_AST) < 0)
        for (int i = 0; i < linha->count(); ++i)
            if (QLayout *sub = linha->itemAt(i)->layout(); sub && sub->indexOf(CMBDOC_AST) >= 0) {
                linha = sub;
                break;
            }
    // Added after the code label and made a child of nivelAssunto, so the control is shown and
    // hidden with the subject level.
    linha->addWidget(controle);
}

// Parses the label's text, hidden or not: "12" gives 12, an empty label gives nothing, and "0"
// counts as a code.
std::optional<qint32> CascataDocumentacao::passo() const
{
    bool ok = false;
    const qint32 pse = LBLPSE->text().toInt(&ok);
    return ok ? std::optional<qint32>(pse) : std::nullopt;
}

void CascataDocumentacao::CMBDOC_AST_Click()
{
    const QString texto = CMBDOC_AST->currentText();
    if (texto.isEmpty())
        return;
    LBLTOP->hide();
    LBLTPPAST->hide();
    // Must be set before the refill below, which filters the topics by this label's text.
    LBLAST->setText(QString::number(db::OBTER_ASSUNTO(texto)));
    LBLAST->show();
    FRATOPICO->show();
    CMBDOC_TOPICO->show();
    FRAPROCEDIMENTO->hide();
    FRAPROCESSOS->hide();
    // The hidden levels lose their choice: a procedure or step of the former
    // subject must not narrow a search or name a sheet under this one.
    CMBDOC_PROCEDIMENTO->setCurrentIndex(-1);
    CMBPROCESSOS->setCurrentIndex(-1);
    // The last argument turns the option round: with avisoSoNosPassos set, an empty topic list is
    // filled without a warning.
    preencher(CMBDOC_TOPICO, QStringLiteral("arventis_doc_ast_topico"), QStringLiteral("NOME_TOPICO"),
              QStringLiteral("AST"), LBLAST->text(), !opcoes_.avisoSoNosPassos);
}

void CascataDocumentacao::CMBDOC_TOPICO_Click()
{
    const QString texto = CMBDOC_TOPICO->currentText();
    if (texto.isEmpty())
        return;
    LBLTPPAST->hide();
    LBLTOP->show();
    // preencherProcedimentos reads this label and LBLAST, so the new code has to be in place
    // before that call.
    LBLTOP->setText(QString::number(db::OBTER_TOPICO(texto)));
    CMBDOC_PROCEDIMENTO->show();
    FRAPROCEDIMENTO->show();
    FRAPROCESSOS->hide();
    // This list is not refilled until a procedure is picked, so its old choice is dropped here;
    // the procedure list loses its own in the refill.
    CMBPROCESSOS->setCurrentIndex(-1);
    preencherProcedimentos();
}

void CascataDocumentacao::CMBDOC_PROCEDIMENTO_Click()
{
    const QString texto = CMBDOC_PROCEDIMENTO->currentText();
    if (texto.isEmpty())
        return;
    LBLTPPAST->show();
    LBLTPPAST->setText(QString::number(db::OBTER_PRC(texto)));
    FRAPROCESSOS->show();
    CMBPROCESSOS->show();
    // Clearing makes passo() return nothing until a step of the new procedure is picked.
    if (!opcoes_.passoFicaNoProcedimento)
        LBLPSE->clear();
    // Warns about an empty list whatever the options say.
    preencher(CMBPROCESSOS, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"),
              LBLTPPAST->text(), true);
}

void CascataDocumentacao::preencher(QComboBox *lista, const QString &tabela, const QString &coluna,
                                    const QString &colunaPai, const QString &pai, bool avisar)
{
    if (avisar) {
        ui::PREENCHER_COMBO_DOC(lista, tabela, coluna, colunaPai, pai);
    } else {
        lista->clear();
        lista->addItems(db::listaComboDoc(tabela, coluna, colunaPai, pai).valor);
    }
    // Both ways of filling end with no choice, so the callers need not reset the list.
    lista->setCurrentIndex(-1);
}

void CascataDocumentacao::preencherProcedimentos()
{
    const QString top = LBLTOP->text();
    // With the option set, "975" goes on to the linked query below, while "12" takes the plain
    // list of that topic's own procedures. Without the option every topic takes the plain list.
    if (!opcoes_.topicosCompartilhados || (top != u"975" && top != u"976" && top != u"977")) {
        preencher(CMBDOC_PROCEDIMENTO, QStringLiteral("arventis_doc_ast_procedimento"),
                  QStringLiteral("NOME_PROCEDIMENTO"), QStringLiteral("TOP"), top, !opcoes_.avisoSoNosPassos);
        return;
    }
    // A topic every module shares: its procedures are linked per module, subject and topic.
    db::Consulta q(QStringLiteral("SELECT DISTINCT B.NOME_PROCEDIMENTO FROM arventis_doc_ast_procedimento B "
                                  "LEFT JOIN arventis18_modulo_ast_top_prc L ON L.PRC = B.PRC WHERE B.SIT_REG = 'E'"));
    // A filter is added only when its value is known, and its parameter goes in with it so that
    // the two stay in step. With an empty modulo_ the L.CMS condition is left out and links of any
    // module count. DISTINCT then keeps a procedure linked by several rows from appearing more
    // than once.
    for (const auto &[coluna, valor] : {std::pair{QStringLiteral("L.CMS"), modulo_},
                                        std::pair{QStringLiteral("L.AST"), LBLAST->text()},
                                        std::pair{QStringLiteral("L.TOP"), top}})
        if (!valor.isEmpty())
            q.add(QStringLiteral("AND ") + coluna + QStringLiteral(" = ?"), {db::codigoOuNulo(valor)});
    q.add(QStringLiteral("ORDER BY B.NOME_PROCEDIMENTO"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    CMBDOC_PROCEDIMENTO->clear();
    for (const db::Linha &l : c.consultar(q))
        if (!l.nulo(u"NOME_PROCEDIMENTO"))
            CMBDOC_PROCEDIMENTO->addItem(l.texto(u"NOME_PROCEDIMENTO"));
    CMBDOC_PROCEDIMENTO->setCurrentIndex(-1);
}

// Needs the procedure's code in LBLTPPAST, which CMBDOC_PROCEDIMENTO_Click puts there before it
// fills this list.
void CascataDocumentacao::CMBPROCESSOS_Click()
{
    const QString texto = CMBPROCESSOS->currentText();
    if (texto.isEmpty())
        return;
    // The step of the chosen procedure: an action word several procedures share
    // names the one the user pointed at.
    LBLPSE->setText(QString::number(db::OBTER_PSE(texto, LBLTPPAST->text().toInt())));
    LBLPSE->show();
}

} // namespace arv::servicos
