// The repair of an order's payment terms: the payment chain, the due date each
// type gives, the checks before the save and the save itself.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cmer.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/openers/aberturas.h"
#include "finance/registrations/party_finance/seletor_operacao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace arv::compras {

namespace {

const QString kTituloAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

// Reads the box strictly as day, month and year. Text that does not fit, or an impossible date
// such as 31/02/2024, gives no value, so callers need not test for an invalid date.
std::optional<QDate> dataDa(const ui::CaixaMascara *caixa)
{
    const QDate d = QDate::fromString(caixa->texto(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

} // namespace

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::BtAlterar_Click()
{
    reiniciarEm(ui::modo::ALTERAR);
}

// After the chain has followed the type: where the due date comes from.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::tipoEscolhido(qint32 t)
{
    // From here on escolhaMudou() accepts the selector's operation.
    tipoNovo_ = true;
    // Returns to the common state first, since the cases below change only what differs.
    // Otherwise, leaving the instalment type would keep the due date frame hidden.
    FRAOPFI_PARCELA->hide();
    FRAOPFI_VENCTO->show();
    FRAOPFI_VENCTO->setEnabled(true);
    MSKDT_VCTO->setEnabled(true);
    // The session's date is the base for the due dates, not the clock of the machine.
    const QDate hoje = sessao().data;
    auto vencimento = [this](const QDate &d, bool editavel) {
        MSKDT_VCTO->setText(texto::FORMATAR_DATA(d));
        MSKDT_VCTO->setEnabled(editavel);
    };
    switch (t) {
    // The due date waits for the form: formaEscolhida() works it out from the issue date.
    case 1: OPFI->CMBFORMA_OPFI->setFocus(Qt::OtherFocusReason); break;
    case 2:
        vencimento(hoje, true);
        // A disabled frame disables its children too, so the date cannot be edited although the
        // box itself was left enabled.
        FRAOPFI_VENCTO->setEnabled(false);
        break;
    case kTipoParcelado:
        FRAOPFI_VENCTO->hide();
        FRAOPFI_PARCELA->show();
        break;
    // Calendar days are added and the result is locked: a session date of 10/03/2024 gives
    // 09/04/2024.
    case 4: vencimento(hoje.addDays(30), false); break;
    case 8: vencimento(hoje.addDays(7), false); break;
    case 16: vencimento(hoje, false); break;
    default: vencimento(hoje, true); break;
    }
}

// Keeps the operation that reparo() will save. Before a type is picked, opfiNovo_ is left
// untouched.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::escolhaMudou()
{
    // The operation chosen, or fixed by the type, for the order on screen.
    if (tipoNovo_)
        opfiNovo_ = OPFI->escolha().OPFI;
}

// A form of type 1 dates the payment from the invoice's issue date.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::formaEscolhida()
{
    const cadastros::EscolhaOperacao &e = OPFI->escolha();
    if (e.tOPFI != 1 || e.fOPFI == 0)
        return;
    // Only the first term counts, and an empty list means 0 days, so the payment falls due on the
    // issue date itself.
    const int dias = e.dias.empty() ? 0 : e.dias.front();
    if (MSKDTEMISSAO->texto() == ui::mascara::DATA) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA DE EMISSÃO DA NOTA FISCAL"), QString(), this);
        MSKDTEMISSAO->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A refused issue date leaves the due date as it was.
    if (!ui::CONSISTIR_DATA_PASSADA(MSKDTEMISSAO->texto(), sessao().data))
        return;
    // With a first term of 28 days, an issue date of 05/03/2024 gives a due date of 02/04/2024.
    if (const std::optional<QDate> emissao = dataDa(MSKDTEMISSAO))
        MSKDT_VCTO->setText(texto::FORMATAR_DATA(emissao->addDays(dias)));
}

// Stops at the first problem and returns it with the control to focus; no value means the terms
// may be saved.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::consistirReparo()
{
    // Shows the message at once and returns a result marked as already shown, so it is not
    // displayed twice.
    auto informar = [this](const QString &texto, QWidget *foco) {
        ui::Mensagens::atual().mostrar(this, texto, kTituloAviso, ui::Mensagens::Icone::Informacao,
                                       ui::Mensagens::Botoes::Ok);
        return ui::Inconsistencia::jaMostrada(foco);
    };
    const cadastros::EscolhaOperacao &e = OPFI->escolha();
    const bool parcelado = e.tOPFI == kTipoParcelado;
    // A name that found no code is no choice: nothing is written with a 0.
    if (OPFI->CMBTIPO_OPFI->currentText().trimmed().isEmpty() || e.tOPFI == 0)
        return informar(QStringLiteral("Obrigatório Informar o Tipo de Pagamento !"), OPFI->CMBTIPO_OPFI);
    if (OPFI->CMBFORMA_OPFI->currentText().trimmed().isEmpty() || e.fOPFI == 0)
        return informar(QStringLiteral("Obrigatório Informar a Forma de Pagamento !"), OPFI->CMBFORMA_OPFI);
    if (OPFI->CMBOPFI->currentText().trimmed().isEmpty() || e.OPFI == 0)
        return informar(QStringLiteral("Obrigatório Informar o Pagamento !"), OPFI->CMBOPFI);
    // Instalments have no single due date, so this box is checked only for the other types.
    if (!parcelado && MSKDT_VCTO->texto().trimmed() == ui::mascara::DATA) {
        // The focus stays where it was: the box only becomes the first stop of Tab.
        ui::primeiroNaTabulacao(MSKDT_VCTO);
        return informar(QStringLiteral("Favor Informar a Data do Vencimento !"), nullptr);
    }
    if (MSKDTEMISSAO->texto() == ui::mascara::DATA)
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME A DATA DE EMISSÃO DA NOTA"), MSKDTEMISSAO, {}};
    if (parcelado && OPFI->CMBPARCELA->currentText().trimmed().isEmpty())
        return informar(QStringLiteral("Obrigatório Informar o Nr De PARCELAS !"), OPFI->CMBPARCELA);
    // pOPFI is optional, so its presence is tested before its value is read; a 0 is refused as
    // well.
    if (parcelado && (OPFI->CMBPRAZO_OPFI->currentText().trimmed().isEmpty() || !e.pOPFI || *e.pOPFI == 0))
        return informar(QStringLiteral("Obrigatório Informar o PRAZO DA PARCELA !"), OPFI->CMBPRAZO_OPFI);
    // Dates are real dates before any date arithmetic.
    if (!ui::CONSISTIR_DATA(MSKDTEMISSAO->texto()))
        return ui::Inconsistencia::jaMostrada(MSKDTEMISSAO);
    if (!parcelado && !ui::CONSISTIR_DATA(MSKDT_VCTO->texto()))
        return ui::Inconsistencia::jaMostrada(MSKDT_VCTO);
    return std::nullopt;
}

// Collects the screen's values for repararOcf(). It does no checking of its own, so
// consistirReparo() must have passed first.
ReparoOcf FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::reparo() const
{
    const cadastros::EscolhaOperacao &e = OPFI->escolha();
    ReparoOcf r;
    // Text that is not a number would give 0 here, without an error.
    r.nrOcf = LBLNR_OCF->text().toLongLong();
    r.tOpfi = e.tOPFI;
    r.fOpfi = e.fOPFI;
    r.opfiNovo = opfiNovo_;
    r.tpar = e.parcelas;
    r.pOpfi = e.pOPFI;
    r.prazo = e.prazo;
    // The fallback is a null date, which the issue date check keeps from arising in a save.
    r.emissao = dataDa(MSKDTEMISSAO).value_or(QDate());
    r.vencimento = dataDa(MSKDT_VCTO);
    return r;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::BtSalvar_Click()
{
    // The connection is opened only after the checks pass, so no message waits on the user while
    // it is held.
    if (!consistir())
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::optional<db::Aviso> aviso;
    // A failed step is thrown again inside guardar, which then handles it like a failure of any
    // other guarded step.
    try {
        aviso = repararOcf(c, reparo());
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the writer's own tag and name.
        guardar(f.etiqueta, f.nome, [&f] { throw f; });
        return;
    }
    c.fechar();
    if (aviso) {
        ui::mostrarAviso(*aviso, this);
        // A notice leaves the screen and its values in place, so the user can correct them and
        // save again.
        return;
    }
    // A completed save ends by the same route as the cancel button.
    BtCancelar_Click();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::BTDIAS_Click()
{
    aberturas::abrirConsultaPrazo(sessao(), this);
}

} // namespace arv::compras
