#include "core/ui/filtros_tecla.h"

#include "core/ui/texto_invalido.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QWidget>

#include <utility>

namespace arv::ui::filtros {

namespace {

// The rule of one control, owned by the control.
class Filtro final : public QObject {
public:
    using Regra = std::function<bool(QWidget *, QEvent *)>; // true: the event is used up
    Filtro(QWidget *controle, Regra regra) : QObject(controle), regra_(std::move(regra))
    {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::InputMethod)
            return false;
        return regra_(static_cast<QWidget *>(alvo), e);
    }

private:
    Regra regra_;
};

bool ehEnter(const QKeyEvent *k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        && !(k->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

// Typed characters, as opposed to editing keys and shortcuts.
bool digitado(const QKeyEvent *k)
{
    return !k->text().isEmpty() && k->text().at(0).isPrint()
        && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A key typed in an editable list reaches the list, which hands it to its line box
// past the box's own filters: a rule of the typed characters set on that box is
// set on the list too.
void tambemNaLista(QObject *filtro, QWidget *controle)
{
    if (auto *lista = qobject_cast<QComboBox *>(controle->parentWidget()); lista && lista->lineEdit() == controle)
        lista->installEventFilter(filtro);
}

// Refuses typed characters for which aceita() is false, also those that come
// composed by an input method.
void recusar(QWidget *controle, bool (*aceita)(QChar))
{
    auto *filtro = new Filtro(controle, [aceita](QWidget *, QEvent *e) {
        if (e->type() == QEvent::InputMethod) {
            auto *im = static_cast<QInputMethodEvent *>(e);
            QString s = im->commitString();
            s.removeIf([aceita](QChar c) { return !aceita(c); });
            if (s != im->commitString())
                im->setCommitString(s, im->replacementStart(), im->replacementLength());
            return false;
        }
        const auto *k = static_cast<QKeyEvent *>(e);
        if (!digitado(k))
            return false;
        for (QChar c : k->text())
            if (!aceita(c))
                return true;
        return false;
    });
    tambemNaLista(filtro, controle);
}

} // namespace

namespace {

// Letters arrive as capitals, or as small letters (while ativo answers true, when given).
void caixaDasLetras(QWidget *controle, bool capitais, std::function<bool()> ativo)
{
    const auto converter = [capitais](const QString &t) { return capitais ? t.toUpper() : t.toLower(); };
    auto *filtro = new Filtro(controle, [converter, ativo = std::move(ativo)](QWidget *alvo, QEvent *e) {
        if (ativo && !ativo())
            return false;
        if (e->type() == QEvent::InputMethod) {
            auto *im = static_cast<QInputMethodEvent *>(e);
            const QString s = converter(im->commitString());
            if (s != im->commitString())
                im->setCommitString(s, im->replacementStart(), im->replacementLength());
            return false;
        }
        const auto *k = static_cast<QKeyEvent *>(e);
        if (!digitado(k) || converter(k->text()) == k->text())
            return false;
        // The same key with its letter converted; it passes here again and goes on.
        QKeyEvent convertida(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                             k->nativeModifiers(), converter(k->text()), k->isAutoRepeat(), k->count());
        QCoreApplication::sendEvent(alvo, &convertida);
        return true;
    });
    tambemNaLista(filtro, controle);
}

} // namespace

void maiusculas(QWidget *controle, std::function<bool()> ativo)
{
    caixaDasLetras(controle, true, std::move(ativo));
}

void minusculas(QWidget *controle)
{
    caixaDasLetras(controle, false, {});
}

void somenteDigitos(QWidget *controle)
{
    recusar(controle, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void semVirgulaPonto(QWidget *controle)
{
    recusar(controle, [](QChar c) { return c != u',' && c != u'.'; });
}

void nenhumCaractere(QWidget *controle)
{
    recusar(controle, [](QChar) { return false; });
}

void semVirgula(QWidget *controle)
{
    recusar(controle, [](QChar c) { return c != u','; });
}

void semPonto(QWidget *controle)
{
    recusar(controle, [](QChar c) { return c != u'.'; });
}

void tirarColados(QLineEdit *caixa, const QString &fora)
{
    QObject::connect(caixa, &QLineEdit::textEdited, caixa, [caixa, fora](const QString &texto) {
        QString fica;
        int cursor = caixa->cursorPosition();
        for (int i = 0; i < texto.size(); ++i) {
            if (!fora.contains(texto.at(i)))
                fica += texto.at(i);
            else if (i < caixa->cursorPosition())
                --cursor;
        }
        if (fica == texto)
            return;
        caixa->setText(fica);
        caixa->setCursorPosition(cursor);
    });
}

void somenteValor(QWidget *controle)
{
    recusar(controle, [](QChar c) { return (c >= u'0' && c <= u'9') || c == u','; });
    if (auto *caixa = qobject_cast<QLineEdit *>(controle)) {
        // One decimal comma: a second one typed is refused, unless it replaces
        // the one selected.
        new Filtro(caixa, [caixa](QWidget *, QEvent *e) {
            const QString fica = caixa->hasSelectedText()
                ? caixa->text().remove(caixa->selectionStart(), caixa->selectedText().size())
                : caixa->text();
            if (!fica.contains(u','))
                return false;
            if (e->type() == QEvent::InputMethod) {
                auto *im = static_cast<QInputMethodEvent *>(e);
                QString s = im->commitString();
                if (s.contains(u',')) {
                    s.remove(u',');
                    im->setCommitString(s, im->replacementStart(), im->replacementLength());
                }
                return false;
            }
            const auto *k = static_cast<QKeyEvent *>(e);
            return digitado(k) && k->text().contains(u',');
        });
        marcarCaixaValor(caixa);
    }
}

void limitar(QPlainTextEdit *caixa, int maximo)
{
    caixa->setProperty("maxLength", maximo);
    QObject::connect(caixa, &QPlainTextEdit::textChanged, caixa, [caixa, maximo] {
        const QString t = caixa->toPlainText();
        if (t.size() <= maximo)
            return;
        // What is typed or pasted past the limit does not arrive, as in a line box.
        int cursor = caixa->textCursor().position();
        const QSignalBlocker b(caixa);
        caixa->setPlainText(t.left(maximo));
        QTextCursor c = caixa->textCursor();
        c.setPosition(std::min(cursor, maximo));
        caixa->setTextCursor(c);
    });
}

void semRegras(QWidget *controle)
{
    // Filtro has no meta-object of its own: found by its C++ type among the children.
    const QObjectList filhos = controle->children();
    for (QObject *o : filhos)
        if (auto *f = dynamic_cast<Filtro *>(o))
            delete f;
}

void enterAvanca(QWidget *controle)
{
    new Filtro(controle, [](QWidget *alvo, QEvent *e) {
        if (e->type() != QEvent::KeyPress || !ehEnter(static_cast<QKeyEvent *>(e)))
            return false;
        // A Tab goes through the window's own focus chain.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(alvo, &tab);
        return true;
    });
}

void enterExecuta(QWidget *controle, std::function<void()> acao)
{
    new Filtro(controle, [acao = std::move(acao)](QWidget *, QEvent *e) {
        if (e->type() != QEvent::KeyPress || !ehEnter(static_cast<QKeyEvent *>(e)))
            return false;
        acao();
        return true;
    });
}

bool recusaTeclaPedido(int codigo, bool porNumero)
{
    if (codigo == 0 || codigo == 8 || codigo == 13 || (codigo >= '0' && codigo <= '9'))
        return false;
    if (codigo == ',' || codigo == '.')
        return true;
    return porNumero;
}

} // namespace arv::ui::filtros
