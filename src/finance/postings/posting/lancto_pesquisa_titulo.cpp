// The title fields of the search panel: the invoice note (model and number,
// checked against the notes issued), the instalment number, which must exist, and
// the issue and due dates.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/leitura.h"
#include "core/records/guardas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/postings/posting/lancto_interno.h"

#include <QComboBox>
#include <QLineEdit>

namespace arv::lancamentos {

using namespace lancto_tela;

// The note number is checked against a model, so choosing another model empties the number and
// keeps the new model's key in LBLmDFat, where TXTNR_NFFAT_LostFocus reads it. An empty choice
// changes nothing.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELO_NFFATURA_Click()
{
    if (CMBMODELO_NFFATURA->currentText().isEmpty())
        return;
    TXTNR_NFFAT->clear();
    LBLmDFat = chaveEscolhida(CMBMODELO_NFFATURA);
    OCULTAR_RESULTADO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNR_NFFAT_LostFocus()
{
    if (TXTNR_NFFAT->text().isEmpty())
        return;
    bool ok = false;
    const qint32 numero = TXTNR_NFFAT->text().toInt(&ok);
    // With no model chosen the check runs under model 9; a stored key that is not numeric becomes
    // 0.
    const qint32 modelo = LBLmDFat.isEmpty() ? 9 : static_cast<qint32>(db::chaveNumerica(LBLmDFat).value_or(0));
    // ok is tested first, so text that failed to parse is not looked up as number 0.
    if (ok && ui::aceitar(CONSISTIR_NF_FATURA(modelo, PSE.value_or(0), numero), this))
        return;
    if (!ok)
        ui::MSG(QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"), QString(),
                this);
    TXTNR_NFFAT->clear();
    // The box is already empty here, so leaving it again passes the first test and the user is not
    // held in it.
    TXTNR_NFFAT->setFocus(Qt::OtherFocusReason);
}

// Shared by the note date and the due date. The bare mask means no date was given; a date that
// fails the check goes back to that mask, and the result is hidden only for a valid one.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::dataDoFiltroSaiu(ui::CaixaMascara *caixa)
{
    if (caixa->text() == kMascaraData)
        return;
    if (ui::CONSISTIR_DATA(caixa->text()))
        OCULTAR_RESULTADO();
    else
        caixa->setText(kMascaraData);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_NFFAT_LostFocus()
{
    dataDoFiltroSaiu(MSKDT_NFFAT);
}

// Checked against the session's date, which is why it does not go through dataDoFiltroSaiu.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_EM_LostFocus()
{
    if (MSKDT_EM->text() == kMascaraData)
        return;
    if (!ui::CONSISTIR_DATA_PASSADA(MSKDT_EM->text(), sessao().data))
        MSKDT_EM->setText(kMascaraData);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::MSKDT_VENCTO_LostFocus()
{
    dataDoFiltroSaiu(MSKDT_VENCTO);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTNR_DUPLFAT_LostFocus()
{
    if (TXTNR_DUPLFAT->text().isEmpty())
        return;
    bool ok = false;
    const qint32 numero = TXTNR_DUPLFAT->text().trimmed().toInt(&ok);
    if (!ok) {
        // The box takes letters; only a whole number names an instalment.
        ui::MSG(QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"), QString(),
                this);
    } else if (ui::aceitar(db::CONSISTIR_DUPLICATA_EXISTE(numero), this)) {
        // Only an accepted number leaves here; both kinds of refusal fall through to the clearing
        // below.
        return;
    }
    TXTNR_DUPLFAT->clear();
    TXTNR_DUPLFAT->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLMDESPREC_Click()
{
    TXTNR_DESPREC->clear();
    TXTNR_DUPLFAT->clear();
    TXTvDuplFat->clear();
    // The mask, not an empty text, is what the date handlers compare with to recognise a date not
    // given.
    MSKDT_EM->setText(kMascaraData);
    MSKDT_VENCTO->setText(kMascaraData);
    OCULTAR_RESULTADO();
}

} // namespace arv::lancamentos
