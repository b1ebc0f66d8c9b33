#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringView>

namespace arv::ui {

// Masks of the masked boxes: '_' is a digit position, everything else is literal.
namespace mascara {
inline constexpr QStringView DATA = u"__/__/____";
inline constexpr QStringView CNPJ = u"__.___.___/____-__";
inline constexpr QStringView CPF = u"___.___.___-__";
inline constexpr QStringView CEP = u"_____-___";
inline constexpr QStringView FONE = u"____-____";
inline constexpr QStringView CELULAR = u"_-____-____";
inline constexpr QStringView MES_ANO = u"__/____";
} // namespace mascara

class ValidadorMascara;

// A masked edit box whose text reads as the old one did: the mask with the typed
// digits in their positions ("__/__/____" empty, "12/0_/____" partly typed).
// Typing overwrites the next digit position and skips the literals; Backspace and
// Delete put the placeholder back; a click past the typed digits, or the focus
// given by Tab or by the program, lands on the first free position. setText()
// (and the inherited text property) take the masked text or just the digits.
// Without a mask it is a plain line edit.
class CaixaMascara : public QLineEdit {
    Q_OBJECT

public:
    explicit CaixaMascara(QStringView mascara, QWidget *pai = nullptr);
    explicit CaixaMascara(QWidget *pai = nullptr);
    ~CaixaMascara() override;

    QString mascara() const { return mascara_; }
    // Changes the mask and empties the box.
    void setMascara(QStringView mascara);
    // Empties the box, the cursor at the first position. setText() of the empty
    // mask leaves the cursor after the last position, where typing fills nothing
    // unless the focus comes by Tab.
    void esvaziar();

    // The old control's reading: text() with the placeholders.
    QString texto() const { return text(); }

    // No digit typed ("__/__/____").
    bool vazia() const;
    // Every digit position typed.
    bool completa() const;

    // Lays a text over the mask: a text already in the mask's shape keeps its
    // positions, anything else gives its digits in order; extra digits are dropped.
    static QString ajustar(QStringView mascara, QStringView texto);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    bool posicaoDigito(int i) const { return i >= 0 && i < mascara_.size() && mascara_.at(i) == u'_'; }
    void digitar(QChar digito);
    void apagarSelecao();
    void apagar(bool paraTras);

    QString mascara_;
    ValidadorMascara *validador_ = nullptr;
};

} // namespace arv::ui
