#include "core/ui/texto_invalido.h"

#include "core/text/numero_texto.h"
#include "core/text/texto_valido.h"
#include "core/ui/mensagens.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

namespace arv::ui {

namespace {

// The tab pages that hide a box come forward, so the cursor can reach it.
void mostrarAbas(QWidget *caixa)
{
    for (QWidget *w = caixa; w; w = w->parentWidget())
        if (auto *abas = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(caixa))
                    abas->setCurrentIndex(i);
}

void recusarCaixa(QWidget *raiz, QWidget *caixa, const QString &mensagem)
{
    MSG(mensagem, QString(), raiz);
    mostrarAbas(caixa);
    caixa->setFocus(Qt::OtherFocusReason);
}

const char *const kCaixaValor = "arvCaixaValor";

} // namespace

QWidget *caixaComTextoInvalido(const QWidget *raiz)
{
    // An editable list box types into a line box of its own, which is found here too.
    for (QLineEdit *l : raiz->findChildren<QLineEdit *>())
        if (!texto::textoValido(l->text()))
            return l;
    for (QPlainTextEdit *t : raiz->findChildren<QPlainTextEdit *>())
        if (!texto::textoValido(t->toPlainText()))
            return t;
    for (QTextEdit *t : raiz->findChildren<QTextEdit *>())
        if (!texto::textoValido(t->toPlainText()))
            return t;
    return nullptr;
}

bool recusarTextoInvalido(QWidget *raiz)
{
    QWidget *caixa = caixaComTextoInvalido(raiz);
    if (!caixa)
        return true;
    recusarCaixa(raiz, caixa, texto::mensagemTextoInvalido());
    return false;
}

void marcarCaixaValor(QLineEdit *caixa)
{
    caixa->setProperty(kCaixaValor, true);
}

QLineEdit *caixaComValorAcimaDoLimite(const QWidget *raiz)
{
    for (QLineEdit *l : raiz->findChildren<QLineEdit *>())
        if (l->property(kCaixaValor).toBool()) {
            // Read as the money boxes read: a number past the column is refused.
            QString t = l->text().trimmed();
            if (!texto::CONVERTER_VALOR(t, texto::Arredondamento::MetadeParaCima))
                return l;
        }
    return nullptr;
}

bool recusarValorAcimaDoLimite(QWidget *raiz)
{
    QLineEdit *caixa = caixaComValorAcimaDoLimite(raiz);
    if (!caixa)
        return true;
    recusarCaixa(raiz, caixa, texto::mensagemValorMaiorQuePermitido());
    return false;
}

} // namespace arv::ui
