/*
 * Decides when an edit in a finance search's filter boxes has to call atualizar, and moves Enter
 * along the title row. lembrarFiltrosDaPesquisa stamps each box with what it held; the leaving
 * rules then weigh the present text, Qt's modified flag and, for refused input, that stamp. This
 * state lives on the boxes themselves, so the stamping has to be done at each search, while they
 * still hold the searched texts. ligarLinhaTitulo ties these rules to the row's controls through
 * Tela.
 */
#include "core/ui/filtros_pesquisa.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/mensagens.h"
#include "core/ui/tela.h"
#include "core/ui/validacao.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include <utility>

namespace arv::ui {

namespace {

// Both compared with texto() and written back by setText, so it has to match exactly what an
// unfilled date box gives.
const QString kDataVazia = QStringLiteral("__/__/____");

// The properties on a filter box: the last search read a value from it, and which.
const char *const kLidaNaPesquisa = "arvLidaNaPesquisa";
const char *const kTextoNaPesquisa = "arvTextoNaPesquisa";

// A masked box with nothing typed can still hold its mask as text, so it is asked through vazia()
// instead.
bool temValor(const QLineEdit *caixa)
{
    if (const auto *m = qobject_cast<const CaixaMascara *>(caixa))
        return !m->vazia();
    return !caixa->text().isEmpty();
}

bool ehEnter(const QKeyEvent *k)
{
    return eventos::codigoTecla(k) == 13;
}

} // namespace

// Reading the answer uses it up, and the text is not checked here: call it only once the box is
// known to be empty and the change will be acted on.
bool esvaziadaPeloUsuario(QLineEdit *caixa)
{
    if (!caixa->isModified())
        return false;
    caixa->setModified(false);
    return true;
}

void lembrarFiltrosDaPesquisa(QWidget *tela)
{
    // The search is recursive, so boxes inside nested containers are stamped too, and each call
    // overwrites the earlier stamps.
    for (QLineEdit *caixa : tela->findChildren<QLineEdit *>()) {
        caixa->setProperty(kLidaNaPesquisa, temValor(caixa));
        caixa->setProperty(kTextoNaPesquisa, caixa->text());
    }
}

bool lidaNaUltimaPesquisa(const QLineEdit *caixa)
{
    return caixa->property(kLidaNaPesquisa).toBool();
}

// A box that was empty at the search never matches, even if still empty: searched with "123" and
// still "123" gives true, "" and "" gives false.
bool comoNaUltimaPesquisa(const QLineEdit *caixa)
{
    const QVariant lido = caixa->property(kTextoNaPesquisa);
    return lidaNaUltimaPesquisa(caixa) && lido.isValid() && lido.toString() == caixa->text();
}

// Dealt with here: leaving the box empty again changes nothing.
void recusarNumero(QLineEdit *caixa, const std::function<void()> &atualizar)
{
    caixa->clear();
    caixa->setModified(false);
    // Before any stamping the property is unset and reads as false. The stamp is not cleared here,
    // so a second refusal before the next stamping calls atualizar again.
    if (caixa->property(kLidaNaPesquisa).toBool())
        atualizar();
    caixa->setFocus(Qt::OtherFocusReason);
}

// Unlike recusarNumero, this leaves the focus where the user moved it.
void recusarData(CaixaMascara *caixa, const std::function<void()> &atualizar)
{
    caixa->setText(kDataVazia);
    caixa->setModified(false);
    if (caixa->property(kLidaNaPesquisa).toBool())
        atualizar();
}

void aoSairDataDaPesquisa(Tela &tela, CaixaMascara *caixa, const Etiqueta &etiqueta, const QString &nome,
                          std::function<void()> atualizar, std::function<bool(const QString &)> aceita)
{
    tela.aoSair(caixa, etiqueta, nome, [caixa, atualizar = std::move(atualizar), aceita = std::move(aceita)] {
        // A date emptied by hand narrows the search no more: a change as well.
        if (caixa->texto() == kDataVazia) {
            if (esvaziadaPeloUsuario(caixa))
                atualizar();
            return;
        }
        // A half-filled date such as 12/__/____ differs from kDataVazia and so comes to this check
        // too.
        if (aceita ? aceita(caixa->texto()) : CONSISTIR_DATA(caixa->texto()))
            atualizar();
        else
            recusarData(caixa, atualizar);
    });
}

void manterSituacaoMarcada(QCheckBox *clicado, QCheckBox *pago, QCheckBox *pendente, QWidget *pai)
{
    if (pago->isChecked() || pendente->isChecked())
        return;
    MSG(clicado == pago ? QStringLiteral("Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para "
                                         "Desativar Esta Opção Ative a Opção A Pagar ")
                        : QStringLiteral("Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para "
                                         "Desativar Esta Opção Ative a Opção Pagas"),
        QString(), pai);
    // setChecked emits toggled but not clicked, so a handler on clicked is not entered again.
    clicado->setChecked(true);
}

// The rules keep copies of l or of its atualizar, so the struct may be a local of the caller, but
// the boxes and tela must outlive them. numeroAceito and atualizar are called without a test, so
// both must be set.
void ligarLinhaTitulo(Tela &tela, const LinhaTitulo &l)
{
    const auto atualizar = l.atualizar;
    tela.aoTecla(l.parcela, "F-0248-05004", QStringLiteral("TXTNR_DESPREC_KeyPress "), [atualizar](QKeyEvent *k) {
        if (ehEnter(k))
            atualizar();
        return false;
    });
    // A box emptied by hand is a change too: it narrows the search no more.
    tela.aoSair(l.parcela, "F-0248-05005", QStringLiteral("TXTNR_DESPREC_LostFocus"), [l] {
        if (!l.parcela->text().isEmpty() || esvaziadaPeloUsuario(l.parcela))
            l.atualizar();
    });
    tela.aoTecla(l.numero, "F-0248-05006", QStringLiteral("TXTNR_DUPLFAT_KeyPress"), [l](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        l.valor->setFocus(Qt::TabFocusReason);
        // Runs whether or not the number is accepted; the check belongs to the leaving rule.
        l.atualizar();
        return true;
    });
    tela.aoSair(l.numero, "F-0248-05007", QStringLiteral("TXTNR_DUPLFAT_LostFocus"), [l] {
        if (l.numero->text().isEmpty()) {
            // With atualizarAoAceitar false the modified flag is not even read, so it stays as it
            // was.
            if (l.atualizarAoAceitar && esvaziadaPeloUsuario(l.numero))
                l.atualizar();
            return;
        }
        if (l.numeroAceito()) {
            if (l.atualizarAoAceitar)
                l.atualizar();
            return;
        }
        recusarNumero(l.numero, l.atualizar);
    });
    tela.aoTecla(l.valor, "F-0248-05009", QStringLiteral("TXTvDuplFat_KeyPress"), [l](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        l.emissao->setFocus(Qt::TabFocusReason);
        return true;
    });
    tela.aoSair(l.valor, "F-0248-05010", QStringLiteral("TXTvDuplFat_LostFocus"), [l] {
        if (!l.valor->text().isEmpty() || esvaziadaPeloUsuario(l.valor))
            l.atualizar();
    });
    tela.aoTecla(l.emissao, "F-0248-05011", QStringLiteral("MSKDT_EM_KeyPress"), [l](QKeyEvent *k) {
        if (!ehEnter(k))
            return false;
        l.vencimento->setFocus(Qt::TabFocusReason);
        return true;
    });
    // The session's date is read through this pointer when the box is left, not when the rule is
    // set.
    Tela *const t = &tela;
    tela.aoSair(l.emissao, "F-0248-05012", QStringLiteral("MSKDT_EM_LostFocus"), [l, t] {
        if (l.emissao->texto() == kDataVazia) {
            if (l.atualizarAoAceitar && esvaziadaPeloUsuario(l.emissao))
                l.atualizar();
            return;
        }
        if (!CONSISTIR_DATA_PASSADA(l.emissao->texto(), t->sessao().data))
            recusarData(l.emissao, l.atualizar);
        else if (l.atualizarAoAceitar)
            l.atualizar();
    });
    tela.aoTecla(l.vencimento, "F-0248-05013", l.nomeVencimento + QStringLiteral("_KeyPress "),
                 [atualizar](QKeyEvent *k) {
                     if (!ehEnter(k))
                         return false;
                     atualizar();
                     return true;
                 });
    aoSairDataDaPesquisa(tela, l.vencimento, "F-0248-05014", l.nomeVencimento + QStringLiteral("_LostFocus"),
                         l.atualizar);
    tela.aoRotulo(l.legenda, "F-0248-05008", QStringLiteral("LBLMNUMERO_Click "), [l] {
        // All five boxes are emptied before the single atualizar, so it never sees a half-cleared
        // row.
        for (QLineEdit *c : {l.parcela, l.numero, l.valor})
            c->clear();
        l.emissao->esvaziar();
        l.vencimento->esvaziar();
        l.atualizar();
    });
}

} // namespace arv::ui
