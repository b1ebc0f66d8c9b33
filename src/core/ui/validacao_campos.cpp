/*
 * Checks required fields and filters typing in money boxes. The required-field checks read a
 * control through valorDoControle() and, when its value counts as missing, end in ausente(), which
 * shows the warning and supplies their false. For money boxes an event filter turns a key press
 * into a character code, and texto::FILTRAR_TECLA_VALOR decides whether the key reaches the box.
 */
#include "core/ui/validacao.h"

#include "core/text/numero_texto.h"
#include "core/ui/mensagens.h"
#include "core/ui/texto_invalido.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>

#include <stdexcept>

namespace arv::ui {

namespace {

const QString inicioAusente = QStringLiteral("Informação Obrigatoria Ausente !! ");
// Closing words of the ISS and date boxes; the general required-field box passes its own, which
// differ in "Obrigatoria".
const QString fimObrigatorio = QStringLiteral(
    " !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");

bool ausente(const QString &legenda, const QString &titulo, const QString &fim)
{
    Mensagens::atual().mostrar(nullptr, inicioAusente + legenda + fim, titulo, Mensagens::Icone::Alerta,
                               Mensagens::Botoes::Ok);
    return false;
}

// Child of the box it filters, so it is destroyed along with it. In eventFilter() true uses the
// key up and false hands it on to the box.
class FiltroValor final : public QObject {
public:
    FiltroValor(QLineEdit *caixa, std::function<void()> aoEnter) : QObject(caixa), aoEnter_(std::move(aoEnter)) {}

protected:
    bool eventFilter(QObject *alvo, QEvent *ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto *tecla = static_cast<QKeyEvent *>(ev);
        auto *caixa = qobject_cast<QLineEdit *>(alvo);
        // Tab and Delete never reached the old box's key filter: focus moves and
        // Delete erases as in any box, though Qt may give them a character.
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab || tecla->key() == Qt::Key_Delete)
            return false;
        // The rule works on character codes: 8 for Backspace, 13 for either Enter key, otherwise
        // the key's single character, so a typed comma arrives as 44.
        int codigo = 0;
        if (tecla->key() == Qt::Key_Backspace)
            codigo = 8;
        else if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            codigo = 13;
        else if (tecla->text().size() == 1)
            codigo = tecla->text().at(0).unicode();
        else
            return false; // arrows, Home, End: not characters, the box handles them
        // The text passed is the one from before this key, so the rule can judge a comma by what
        // the box already holds.
        switch (texto::FILTRAR_TECLA_VALOR(codigo, caixa ? caixa->text() : QString())) {
        case texto::TeclaValor::Aceitar:
            return false;
        case texto::TeclaValor::Enter:
            // Enter is used up even when no action was given, so the box itself does not see it
            // and emits no returnPressed or editingFinished for it.
            if (aoEnter_)
                aoEnter_();
            return true;
        case texto::TeclaValor::Descartar:
            return true;
        }
        return true;
    }

private:
    std::function<void()> aoEnter_;
};

} // namespace

QString valorDoControle(const QWidget &controle)
{
    if (auto *t = qobject_cast<const QLineEdit *>(&controle))
        return t->text();
    if (auto *c = qobject_cast<const QComboBox *>(&controle))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(&controle))
        return l->text();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(&controle))
        return p->toPlainText();
    throw std::logic_error("controle sem valor padrao: " + controle.objectName().toStdString());
}

bool CONSISTIR_CAMPO_OBRIGATORIO(const QWidget &controle, const QString &legenda)
{
    // Nothing is trimmed: a box holding only spaces counts as filled.
    if (!valorDoControle(controle).isEmpty())
        return true;
    return RECUSAR_CAMPO_OBRIGATORIO(legenda);
}

bool RECUSAR_CAMPO_OBRIGATORIO(const QString &legenda)
{
    return ausente(legenda, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"),
                   QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação "
                                  "Solicitada"));
}

bool CONSISTIR_CAMPO_OBRIGATORIO_ISS(const QWidget &lista, const QWidget &codigo, const QString &legenda)
{
    // Both parts are needed: a chosen list item with an empty code is refused like two empty
    // controls.
    if (!valorDoControle(lista).isEmpty() && !valorDoControle(codigo).isEmpty())
        return true;
    return ausente(legenda, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"),
                   fimObrigatorio);
}

bool CONSISTIR_DATA_OBRIGATORIA(const QWidget &data, const QString &legenda)
{
    // Looks for absence, not validity: the unfilled pattern is refused, while a half-typed
    // 12/__/____ passes.
    if (valorDoControle(data) != u"__/__/____")
        return true;
    return ausente(legenda, QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario"), fimObrigatorio);
}

void instalarFiltroValor(QLineEdit *caixa, std::function<void()> aoEnter)
{
    caixa->installEventFilter(new FiltroValor(caixa, std::move(aoEnter)));
    // The key filter does not see pasted text or limit the amount; the mark lets
    // caixaComValorAcimaDoLimite() find the box later.
    marcarCaixaValor(caixa);
}

} // namespace arv::ui
