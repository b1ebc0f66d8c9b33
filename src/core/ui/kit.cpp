#include "core/ui/kit.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/quadro_busca.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>

namespace arv::ui::kit {

namespace {

// One for every label: on the mouse's first coming over a label, the label turns
// selectable and stops being watched.
class SelecaoAoPassar final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Enter) {
            if (auto *l = qobject_cast<QLabel *>(objeto)) {
                l->removeEventFilter(this);
                l->setTextInteractionFlags(l->textInteractionFlags() | Qt::TextSelectableByMouse);
            }
        }
        return false;
    }
};

QObject *selecaoAoPassar()
{
    // Owned by the application, made again should a test start another one.
    static QPointer<QObject> filtro;
    if (!filtro)
        filtro = new SelecaoAoPassar(QCoreApplication::instance());
    return filtro;
}

// A label whose width is a floor: the layout never takes part of its text away,
// as it does from a label whose minimum width was set.
class RotuloInteiro final : public QLabel {
public:
    RotuloInteiro(QWidget *pai, int piso) : QLabel(pai), piso_(piso) {}
    QSize minimumSizeHint() const override { return comPiso(QLabel::minimumSizeHint()); }
    QSize sizeHint() const override { return comPiso(QLabel::sizeHint()); }

private:
    QSize comPiso(QSize s) const
    {
        s.setWidth(std::max(s.width(), piso_));
        return s;
    }
    int piso_;
};

void aplicar(QLabel *l, const Rotulo &r)
{
    switch (r.moldura) {
    case Moldura::Nenhuma:
        break;
    case Moldura::Painel:
        l->setFrameShape(QFrame::StyledPanel);
        break;
    case Moldura::Afundada:
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        break;
    }
    if (r.largura > 0 && !r.inteiro)
        l->setMinimumWidth(r.largura);
    if (r.alinhamento)
        l->setAlignment(r.alinhamento);
    if (r.selecionavel)
        selecionavel(l);
    if (r.alturaFixa)
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (r.mao)
        l->setCursor(Qt::PointingHandCursor);
    if (r.quebra)
        l->setWordWrap(true);
    if (r.altura > 0)
        l->setMinimumHeight(r.altura);
}

} // namespace

void selecionavel(QLabel *rotulo)
{
    if (!(rotulo->textInteractionFlags() & Qt::TextSelectableByMouse))
        rotulo->installEventFilter(selecaoAoPassar());
}

QLabel *legenda(QWidget *pai, const QString &texto, const char *nome, const Rotulo &r)
{
    auto *l = new QLabel(texto, pai);
    if (nome)
        l->setObjectName(QString::fromUtf8(nome));
    aplicar(l, r);
    return l;
}

QLabel *rotulo(QWidget *pai, const char *nome, const Rotulo &r)
{
    QLabel *l = nomeado(r.inteiro ? new RotuloInteiro(pai, r.largura) : new QLabel(pai), nome);
    aplicar(l, r);
    return l;
}

QLabel *valor(QWidget *pai, const char *nome, const Rotulo &r)
{
    return rotulo(pai, nome, r);
}

RotuloLink *link(QWidget *pai, const char *nome, const QString &texto)
{
    return nomeado(new RotuloLink(texto, pai), nome);
}

QGroupBox *quadro(QWidget *pai, const char *nome, const QString &titulo)
{
    return nomeado(new QGroupBox(titulo, pai), nome);
}

QComboBox *lista(QWidget *pai, const char *nome, const Lista &l)
{
    auto *c = nomeado(new QComboBox(pai), nome);
    c->setEditable(l.digitavel);
    // What is typed stays in the box: Enter never adds it to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    if (l.largura > 0) {
        c->setMinimumContentsLength(l.largura);
        if (!l.cresce)
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    return c;
}

QLineEdit *caixa(QWidget *pai, const char *nome, const Caixa &c)
{
    auto *t = nomeado(new QLineEdit(pai), nome);
    if (c.maximo > 0)
        t->setMaxLength(c.maximo);
    if (c.senha) {
        t->setEchoMode(QLineEdit::Password);
        // Each typed character shows as "*"; the styles' own mask is a dot.
        t->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    if (c.somenteLeitura)
        t->setReadOnly(true);
    if (c.alinhamento)
        t->setAlignment(c.alinhamento);
    if (c.largura > 0)
        t->setMinimumWidth(c.largura);
    return t;
}

CaixaMascara *caixaMascara(QWidget *pai, const char *nome, QStringView mascara)
{
    return nomeado(new CaixaMascara(mascara, pai), nome);
}

QPlainTextEdit *texto(QWidget *pai, const char *nome, int maximo)
{
    auto *t = nomeado(new QPlainTextEdit(pai), nome);
    if (maximo > 0) {
        // Read as a line box's limit by the checks that measure typed texts.
        t->setProperty("maxLength", maximo);
        QObject::connect(t, &QPlainTextEdit::textChanged, t, [t, maximo] {
            const QString atual = t->toPlainText();
            if (atual.size() <= maximo)
                return;
            QTextCursor cursor = t->textCursor();
            const int pos = qMin(cursor.position(), maximo);
            t->setPlainText(atual.left(maximo));
            cursor = t->textCursor();
            cursor.setPosition(pos);
            t->setTextCursor(cursor);
        });
    }
    return t;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &legenda)
{
    auto *b = nomeado(new QPushButton(legenda, pai), nome);
    // Enter belongs to the controls' key rules, never to a default button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

QCheckBox *marca(QWidget *pai, const char *nome, const QString &legenda)
{
    return nomeado(new QCheckBox(legenda, pai), nome);
}

QRadioButton *opcao(QWidget *pai, const char *nome, const QString &legenda)
{
    return nomeado(new QRadioButton(legenda, pai), nome);
}

} // namespace arv::ui::kit
