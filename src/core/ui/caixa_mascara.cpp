#include "core/ui/caixa_mascara.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace arv::ui {

namespace {

// Digits only: QChar::isDigit() also accepts other scripts' digits.
bool digitoAscii(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool conforme(QStringView mascara, QStringView texto)
{
    if (texto.size() != mascara.size())
        return false;
    for (qsizetype i = 0; i < mascara.size(); ++i) {
        if (mascara[i] == u'_') {
            if (texto[i] != u'_' && !digitoAscii(texto[i]))
                return false;
        } else if (texto[i] != mascara[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

// Every change that does not come through the box's own keys (paste, drop, undo,
// setText through a QLineEdit pointer) is laid over the mask again here, so the
// text always has the mask's shape.
class ValidadorMascara final : public QValidator {
public:
    explicit ValidadorMascara(QObject *pai) : QValidator(pai) {}
    QString mascara;

    State validate(QString &entrada, int &posicao) const override
    {
        if (mascara.isEmpty() || conforme(mascara, entrada))
            return Acceptable;
        // The cursor stays after as many digits as stood before it.
        qsizetype antes = 0;
        for (qsizetype i = 0; i < qMin<qsizetype>(posicao, entrada.size()); ++i)
            if (digitoAscii(entrada.at(i)))
                ++antes;
        entrada = CaixaMascara::ajustar(mascara, entrada);
        int nova = 0;
        for (qsizetype i = 0; i < mascara.size() && antes > 0; ++i) {
            if (mascara.at(i) == u'_') {
                --antes;
                nova = int(i) + 1;
            }
        }
        posicao = nova;
        return Acceptable;
    }
};

CaixaMascara::CaixaMascara(QStringView mascara, QWidget *pai) : QLineEdit(pai)
{
    validador_ = new ValidadorMascara(this);
    setValidator(validador_);
    setAcceptDrops(false);
    setMascara(mascara);
}

CaixaMascara::CaixaMascara(QWidget *pai) : CaixaMascara(QStringView(), pai) {}

CaixaMascara::~CaixaMascara() = default;

void CaixaMascara::setMascara(QStringView mascara)
{
    mascara_ = mascara.toString();
    validador_->mascara = mascara_;
    // A date or a postal code does not stretch across the screen.
    setSizePolicy(mascara_.isEmpty() ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    setText(mascara_);
    setCursorPosition(0);
    updateGeometry();
}

void CaixaMascara::esvaziar()
{
    setText(mascara_);
    setCursorPosition(0);
}

QString CaixaMascara::ajustar(QStringView mascara, QStringView texto)
{
    if (mascara.isEmpty() || conforme(mascara, texto))
        return texto.toString();
    QString saida = mascara.toString();
    qsizetype j = 0;
    for (qsizetype i = 0; i < saida.size(); ++i) {
        if (saida.at(i) != u'_')
            continue;
        while (j < texto.size() && !digitoAscii(texto[j]))
            ++j;
        if (j == texto.size())
            break;
        saida[i] = texto[j++];
    }
    return saida;
}

bool CaixaMascara::vazia() const
{
    const QString t = text();
    if (mascara_.isEmpty())
        return t.isEmpty();
    for (qsizetype i = 0; i < t.size(); ++i)
        if (posicaoDigito(int(i)) && t.at(i) != u'_')
            return false;
    return true;
}

bool CaixaMascara::completa() const
{
    const QString t = text();
    if (mascara_.isEmpty())
        return !t.isEmpty();
    for (qsizetype i = 0; i < t.size(); ++i)
        if (posicaoDigito(int(i)) && t.at(i) == u'_')
            return false;
    return true;
}

void CaixaMascara::digitar(QChar digito)
{
    if (hasSelectedText())
        apagarSelecao();
    int i = cursorPosition();
    while (i < mascara_.size() && !posicaoDigito(i))
        ++i;
    if (i >= mascara_.size())
        return;
    // Replacing one character through insert() keeps undo and textEdited.
    setSelection(i, 1);
    insert(QString(digito));
}

void CaixaMascara::apagarSelecao()
{
    const int inicio = selectionStart();
    const int tamanho = int(selectedText().size());
    setSelection(inicio, tamanho);
    insert(mascara_.mid(inicio, tamanho));
    setCursorPosition(inicio);
}

void CaixaMascara::apagar(bool paraTras)
{
    if (hasSelectedText()) {
        apagarSelecao();
        return;
    }
    int i = cursorPosition();
    if (paraTras) {
        --i;
        while (i >= 0 && !posicaoDigito(i))
            --i;
        if (i < 0)
            return;
    } else {
        while (i < mascara_.size() && !posicaoDigito(i))
            ++i;
        if (i >= mascara_.size())
            return;
    }
    const int volta = paraTras ? i : cursorPosition();
    setSelection(i, 1);
    insert(QStringLiteral("_"));
    setCursorPosition(volta);
}

void CaixaMascara::keyPressEvent(QKeyEvent *e)
{
    if (mascara_.isEmpty() || isReadOnly()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (e->matches(QKeySequence::Cut)) {
        copy();
        apagarSelecao();
        return;
    }
    if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::KeypadModifier)) {
        apagar(true);
        return;
    }
    if (e->key() == Qt::Key_Delete && !(e->modifiers() & ~Qt::KeypadModifier)) {
        apagar(false);
        return;
    }
    if (e->matches(QKeySequence::DeleteEndOfWord) || e->matches(QKeySequence::DeleteStartOfWord)
        || e->matches(QKeySequence::DeleteEndOfLine) || e->matches(QKeySequence::DeleteCompleteLine)) {
        return;
    }
    const QString t = e->text();
    const bool imprimivel = !t.isEmpty() && t.at(0).isPrint()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (imprimivel) {
        for (QChar c : t)
            if (digitoAscii(c))
                digitar(c);
        return; // other characters are not typed; literals come by themselves
    }
    QLineEdit::keyPressEvent(e);
}

void CaixaMascara::focusInEvent(QFocusEvent *e)
{
    QLineEdit::focusInEvent(e);
    if (mascara_.isEmpty())
        return;
    const qsizetype livre = text().indexOf(u'_');
    // Arriving by keyboard, the cursor waits at the first free position.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) {
        deselect();
        setCursorPosition(livre < 0 ? 0 : int(livre));
        return;
    }
    // Put there by the screen (setText leaves the cursor after the last position,
    // where nothing can be typed): no gaps, as with a click. The mouse places it itself.
    if (e->reason() != Qt::MouseFocusReason && !hasSelectedText() && livre >= 0 && cursorPosition() > livre)
        setCursorPosition(int(livre));
}

void CaixaMascara::mousePressEvent(QMouseEvent *e)
{
    QLineEdit::mousePressEvent(e);
    // A click past the typed digits lands on the first free position: no gaps.
    if (mascara_.isEmpty() || hasSelectedText())
        return;
    const qsizetype livre = text().indexOf(u'_');
    if (livre >= 0 && cursorPosition() > livre)
        setCursorPosition(int(livre));
}

QSize CaixaMascara::sizeHint() const
{
    if (mascara_.isEmpty())
        return QLineEdit::sizeHint();
    ensurePolished();
    const QFontMetrics fm(font());
    QString amostra = mascara_;
    amostra.replace(u'_', u'0');
    const QMargins m = textMargins();
    const int largura = fm.horizontalAdvance(amostra + QStringLiteral("00")) + m.left() + m.right();
    const int altura = QLineEdit::sizeHint().height();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QSize s = style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(largura, fm.height()), this);
    return QSize(s.width(), altura);
}

QSize CaixaMascara::minimumSizeHint() const
{
    return mascara_.isEmpty() ? QLineEdit::minimumSizeHint() : sizeHint();
}

} // namespace arv::ui
