// The checks the posting screen runs before it moves on, by action word: the
// party chosen, a posting's required fields in order, a batch's account and
// amount, the reversal's reason, the amounts given, and a stored posting's number.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/records/guardas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/postings/posting/lancto_interno.h"
#include "fiscal/nota_xml.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace arv::lancamentos {

using namespace lancto_tela;

namespace {

// The keys let no sign into the amounts handed over and returned: a pasted minus
// would be stored as a negative amount handed or change, so it counts as none given.
bool semSinal(const QLineEdit &caixa, const QString &legenda)
{
    // Text that does not parse yields no value and passes: the sign alone is judged here, and the
    // required-field check that runs before each call deals with a box left empty. "-5,00" is
    // refused, "0,00" and "5,00" pass.
    const auto v = texto::Dinheiro::doBrasil(caixa.text(), texto::Arredondamento::MetadeParaCima);
    if (v && *v < texto::Dinheiro())
        return ui::RECUSAR_CAMPO_OBRIGATORIO(legenda);
    return true;
}

} // namespace

// LBLPROCESSO must hold the action word before this runs: exibirLancamentoGravado and
// BTESTORNAR_Click set it just before they ask for the checks and put a word back afterwards. An
// empty answer lets the step go on; an Inconsistencia stops it and carries the field to return to,
// or null when it names none.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CONSISTE()
{
    const QString &p = LBLPROCESSO;
    if (p == palavra::SEL)
        return consistirSel();
    if (p == palavra::SEL_RAZAO) {
        // Step 4220 picks a current account in place of a party, so its key is what must be
        // present. With 4220 an empty LBLcCTA is refused even if LBLCRS is filled; with another
        // step, or none, it is LBLCRS that counts, and blanks alone do not fill it.
        const bool conta = PSE == 4220;
        if (conta ? LBLcCTA.isEmpty() : LBLCRS.trimmed().isEmpty()) {
            ui::Mensagens::atual().mostrar(this,
                                           conta ? QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !")
                                                 : QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL !"),
                                           QStringLiteral("ATENÇAO"), ui::Mensagens::Icone::Informacao,
                                           ui::Mensagens::Botoes::Ok);
            return ui::Inconsistencia::jaMostrada(nullptr);
        }
        return std::nullopt;
    }
    // These four words save a posting, but PRC decides which checks fit: under BOLETO_DUPLICATA
    // the fields of a single posting are not asked for, just the batch's account, rows and amount.
    if (p == palavra::INCLUIR || p == palavra::CONCLUIR || p == palavra::ENCERRAR || p == u"LANCAR DESPESA") {
        if (PRC == prc::BOLETO_DUPLICATA)
            return consistirLote();
        return consistirLancamento();
    }
    if (p == palavra::AT_PAGTO)
        return consistirLote();
    // The reason is judged by its code as well as its text: CMBJUSTIFICATIVA_Click stores the code
    // in LBLCES when a reason is picked. The reason is asked for before the written justification,
    // so with both missing the user is sent to the reason first.
    if (p == palavra::ESTORNAR) {
        // The reversal register keeps why and by whom: both are asked for.
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBJUSTIFICATIVA, *rotuloCodigo(LBLCES),
                                                 QStringLiteral("Motivo do Estorno")))
            return ui::Inconsistencia::jaMostrada(CMBJUSTIFICATIVA);
        // As the other reversals: only an empty box is refused.
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*TXTJUSTIFICATIVA, *TXTJUSTIFICATIVA,
                                                 QStringLiteral("Justificativa do Estorno")))
            return ui::Inconsistencia::jaMostrada(TXTJUSTIFICATIVA);
        return std::nullopt;
    }
    if (p == palavra::CONFIRMAR) {
        // Paying now needs the amount handed over and the change as well; otherwise TXTVALOR alone
        // is required. Both paths then meet at the test that TXTVALOR is above zero.
        if (OPTPAGARAGORA->isChecked()) {
            // The order matters: the sign is tested only once the box has passed as filled, so a
            // single refusal is shown for it.
            if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTvDADO, QStringLiteral("Valor Dado")) ||
                !semSinal(*TXTvDADO, QStringLiteral("Valor Dado"))) {
                ui::primeiroNaTabulacao(TXTvDADO);
                return ui::Inconsistencia::jaMostrada(nullptr);
            }
            if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTvTrocoDado, QStringLiteral("Valor Troco Dado")) ||
                !semSinal(*TXTvTrocoDado, QStringLiteral("Valor Troco Dado")))
                return ui::Inconsistencia::jaMostrada(nullptr);
        } else if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTVALOR, QStringLiteral("Valor Dado"))) {
            return ui::Inconsistencia::jaMostrada(nullptr);
        }
        // The amount box left empty shows "0,00": a part of no value would be stored and
        // later billed, so it counts as no amount given.
        const auto parte = texto::Dinheiro::doBrasil(TXTVALOR->text(), texto::Arredondamento::MetadeParaCima);
        // This also catches what the earlier checks leave through, whichever way is chosen: text
        // that does not parse and a pasted "-3,00" are refused like "0,00", while "0,01" passes.
        if (!parte || *parte <= texto::Dinheiro()) {
            ui::RECUSAR_CAMPO_OBRIGATORIO(QStringLiteral("Valor Dado"));
            return ui::Inconsistencia::jaMostrada(nullptr);
        }
    }
    return std::nullopt;
}

// Rows are tried from top to bottom and the first failure ends the run, so their order decides
// which message the user sees. Some rows lean on earlier ones: the type is required before the
// instalment rows read LBLtOpfi, and the operation before the account row compares LBLOPFI with
// "12". Conditions and checks read the screen when their row is reached, not when the table is
// built.
std::vector<FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::Checagem> FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::checagensLancamento()
{
    using ui::CONSISTIR_CAMPO_OBRIGATORIO;
    using ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS;
    using ui::CONSISTIR_DATA_OBRIGATORIA;
    auto sempre = [] { return true; };
    // With type code "3" the term and the number of instalments become required; with another code
    // both rows are skipped.
    auto parcelado = [this] { return LBLtOpfi == u"3"; };
    // Both parts must hold: a revenue at step 4280 or 4281 asks for the invoice's number and date,
    // the same steps under another PRC do not.
    auto notaDeFilial = [this] { return PRC == prc::RECEITA && (PSE == 4280 || PSE == 4281); };
    // The XML invoice row dereferences abertura_.notaXml in its check, which is sound only because
    // its condition has tested has_value() first. Keep the two together when changing the row.
    return {
        {u"Valor da Despesa", sempre, [this] { return CONSISTIR_CAMPO_OBRIGATORIO(*TXTvValor, QStringLiteral("Valor da Despesa")); }, TXTvValor, true},
        {u"Valor maior que zero", sempre, [this] { return valorPositivo(); }, TXTvValor, true},
        {u"Moeda Original", sempre, [this] { return CONSISTIR_CAMPO_OBRIGATORIO(*CMBMOEDA_ORIGINAL, QStringLiteral("Moeda Original")); }, CMBMOEDA_ORIGINAL, true},
        {u"Cotação da Moeda Original", sempre, [this] { return CONSISTIR_CAMPO_OBRIGATORIO(*LBLCFMO, QStringLiteral("Cotação da Moeda Original")); }, CMBMOEDA_ORIGINAL},
        {u"Tipo de Pagamento", sempre, [this] { return CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBTIPO_OPFI, *rotuloCodigo(LBLtOpfi), QStringLiteral("Tipo de Pagamento")); }, CMBTIPO_OPFI},
        {u"Forma de Pagamento", sempre, [this] { return CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBFORMA_OPFI, *rotuloCodigo(LBLfOpfi), QStringLiteral("Forma de Pagamento")); }, CMBFORMA_OPFI},
        {u"Operação Financeira", sempre, [this] { return CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBOPERACAO_FINANCEIRA, *rotuloCodigo(LBLOPFI), QStringLiteral("Operação Financeira")); }, CMBOPERACAO_FINANCEIRA},
        {u"Data de Vencimento do Titulo", sempre, [this] { return CONSISTIR_DATA_OBRIGATORIA(*MSKDT_VCTO, QStringLiteral("Data de Vencimento do Titulo")); }, MSKDT_VCTO},
        {u"Prazo da Operação Financeira", parcelado, [this] { return CONSISTIR_CAMPO_OBRIGATORIO(*CMBPRAZO_OPFI, QStringLiteral("Prazo da Operação Financeira")); }, nullptr},
        {u"Total de Parcelas Financeira", parcelado, [this] { return CONSISTIR_CAMPO_OBRIGATORIO(*rotuloCodigo(LBLTPAR), QStringLiteral("Total de Parcelas Financeira")); }, nullptr},
        {u"Conta Corrente", [this] { return LBLOPFI == u"12"; }, [this] { return CONSISTIR_CAMPO_OBRIGATORIO(*CMBNOME_CONTA, QStringLiteral("Conta Corrente")); }, CMBNOME_CONTA, true},
        {u"Nota XML contra a OCF", [this] { return PSE == 4219 && abertura_.notaXml.has_value(); }, [this] { return ui::aceitar(fiscal::CONSISTIR_VALOR_NOTA_XML(abertura_.notaXml->RMR, abertura_.notaXml->VNRXML), this); }, nullptr},
        {u"Conta da baixa", [this] { return OPTPAGARAGORA->isChecked(); }, [this] { return contaDaBaixa(); }, CMBNOME_CONTA, true},
        {u"Nr da Nota Fiscal ", notaDeFilial, [this] { return CONSISTIR_CAMPO_OBRIGATORIO(*TXTNR_DF, QStringLiteral("Nr da Nota Fiscal ")); }, TXTNR_DF, true},
        {u"Data da Nota Fiscal ", notaDeFilial, [this] { return CONSISTIR_DATA_OBRIGATORIA(*MSKDT_DF, QStringLiteral("Data da Nota Fiscal ")); }, MSKDT_DF, true},
    };
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::consistirLancamento()
{
    for (const Checagem &c : checagensLancamento()) {
        // The condition must come before the check, since a check may read values that exist only
        // when its row applies.
        if (!c.aplica())
            continue;
        if (!c.verifica()) {
            // Rows flagged this way hand their field to primeiroNaTabulacao and answer with no
            // field; the others return theirs, which is null for rows that have none.
            if (c.primeiroNaTab) {
                ui::primeiroNaTabulacao(c.foco);
                return ui::Inconsistencia::jaMostrada(nullptr);
            }
            return ui::Inconsistencia::jaMostrada(c.foco);
        }
    }
    return std::nullopt;
}

// Used by the single posting and by the batch. "10,00" passes, "0,00" passes only when
// OPERACAO_ESCOLHIDA is CORTESIA, and a negative or unreadable amount gets the message even then.
bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::valorPositivo()
{
    const auto valor = texto::Dinheiro::doBrasil(TXTvValor->text(), texto::Arredondamento::MetadeParaCima);
    if (valor && *valor > texto::Dinheiro())
        return true;
    // A courtesy is booked at no value.
    if (valor && *valor == texto::Dinheiro() && OPERACAO_ESCOLHIDA == u"CORTESIA")
        return true;
    ui::Mensagens::atual().mostrar(this, QStringLiteral("O VALOR DO LANÇAMENTO DEVE SER MAIOR QUE ZERO !"),
                                   QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"),
                                   ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
    return false;
}

bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::contaDaBaixa()
{
    // Money never leaves (or enters) without the account it moves on.
    if (!LBLcCTA.isEmpty() && LBLcCTA != u"0")
        return true;
    // A label without text stands for the missing account, so the shared check gives its usual
    // message and refusal. A key of "0" ends here too, though LBLcCTA itself is not empty.
    QLabel vazio;
    return ui::CONSISTIR_CAMPO_OBRIGATORIO(vazio, QStringLiteral("Conta Corrente"));
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::consistirLote()
{
    // The batch pays titles that already exist: what the screen can check is the
    // account the money leaves from and that there is something to pay.
    if (LBLcCTA.isEmpty() || LBLcCTA == u"0") {
        QLabel vazio;
        // The result is not needed: the account is already known to be missing, and the call is
        // made for its message.
        ui::CONSISTIR_CAMPO_OBRIGATORIO(vazio, QStringLiteral("Conta Corrente"));
        return ui::Inconsistencia::jaMostrada(CMBNOME_CONTA);
    }
    if (GRIDDADOS->linhasDados() == 0 || !valorPositivo())
        return ui::Inconsistencia::jaMostrada(nullptr);
    return std::nullopt;
}

// One label serves every code, and each call overwrites its text. Use the pointer at once: two
// codes lent within the same check would both read as the last one set.
QLabel *FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::rotuloCodigo(const QString &codigo)
{
    // The shared required-field checks read a control: the hidden code is lent to one.
    rotuloCodigo_->setText(codigo);
    return rotuloCodigo_;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::consistirSel()
{
    const LadoLancamento l = lado();
    const QString opcao = LBLMSELECAO->text();
    // The side and the option must agree. These are the pairs opcaoDoLado accepts for the Enter
    // key, so a new option has to be added in both places; a pair outside them has no number to
    // check and passes.
    const bool conhecida = (l == LadoLancamento::Despesa && (opcao == u"NR.DESPESA" || opcao == u"NR.DUPLICATA"))
        || (l == LadoLancamento::Receita && (opcao == u"NR.RECEITA" || opcao == u"NR.FATURA"));
    if (!conhecida)
        return std::nullopt;
    bool ok = false;
    // The whole text must be a number that fits 32 bits: an empty box, "12a" and "3000000000"
    // leave ok false, while "0" and "-4" parse and fail the range test.
    const qint32 numero = TXTNUMERO->text().trimmed().toInt(&ok);
    if (!ok || numero <= 0) {
        ui::MSG(QStringLiteral("O NUMERO INFORMADO NÃO E VALIDO ,POR FAVOR VERIFIQUE O NUMERO DIGITADO"), QString(),
                this);
        return ui::Inconsistencia::jaMostrada(TXTNUMERO);
    }
    const qint32 passo = PSE.value_or(0);
    db::Verificacao v;
    if (opcao == u"NR.DESPESA")
        v = db::CONSISTIR_DESPESA_EXISTE(passo, numero);
    else if (opcao == u"NR.DUPLICATA")
        v = db::CONSISTIR_DUPLICATA_EXISTE_2(passo, numero);
    else if (opcao == u"NR.RECEITA")
        v = db::CONSISTIR_RECEITA_EXISTE(passo, numero);
    else
        v = db::CONSISTIR_FATURA_ESTORNO(passo, numero);
    // A refused number leaves before the copy below, so the keys that MOSTRAR_DADOS reads still
    // hold their former values.
    if (!ui::aceitar(v, this))
        return ui::Inconsistencia::jaMostrada(TXTNUMERO);
    // The copy is made from the parsed number, so " 007 " is kept as "7". Each option fills the
    // key MOSTRAR_DADOS later searches by, and BTESTORNAR_Click takes the number to reverse from
    // TXTNR_DESPREC or LBLNR_FATURA.
    const QString copia = QString::number(numero);
    if (opcao == u"NR.DESPESA" || opcao == u"NR.RECEITA")
        TXTNR_DESPREC->setText(copia);
    else if (opcao == u"NR.DUPLICATA")
        LBLNR_DUPLICATA = copia;
    else
        LBLNR_FATURA = copia;
    return std::nullopt;
}

} // namespace arv::lancamentos
