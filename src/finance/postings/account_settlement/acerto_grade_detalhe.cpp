// The account settlement grid's two detail layouts of a payment line, and the
// loaders that write the line from the screen's fields.

#include "finance/postings/account_settlement/financeiro_frmacerto.h"

#include "core/text/dinheiro.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/postings/account_settlement/acerto_tela.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace arv::lancamentos {

namespace {

using A = ui::Grade::Alinhamento;

// Builds one payment line for GRIDDADOS from the screen's fields, in either of two column layouts.
// The AJUSTAR methods set a layout's headings and restart mNR_PARCELA; the CARREGAR methods size a
// row to the layout, let linhaComum fill the cells both share, add the rest by LBLPOSICAO and the
// operation, and append the row. Cells are addressed by position alone, so moving a heading means
// moving the matching index in the loader too.
constexpr int kColunasDetalhe = 35;

// The payment line's columns up to "NR ACORDO", with the payment's kind, form
// and means where the save's layout has the operation's.
std::vector<ui::Grade::Cabecalho> colunasDetalhe()
{
    // The source span must hold at least 35 headings, or the copy runs past its end. The vector is
    // a copy, so the replacements below leave the shared layout as it was.
    const std::span<const ui::Grade::Cabecalho> pagamento = acerto_tela::colunasPagamento();
    std::vector<ui::Grade::Cabecalho> c(pagamento.begin(), pagamento.begin() + kColunasDetalhe);
    c[10] = {u"TIPO PAGAMENTO", 1500, A::CentroCentro};
    c[11] = {u"FORMA PAGAMENTO", 1500, A::EsquerdaCentro};
    c[12] = {u"PAGAMENTO", 1500, A::EsquerdaCentro};
    return c;
}

// Thirty headings, from 0 PARCELA to 29 DATA CHEQUE. CARREGAR_GRIDDADOSantg recognises this layout
// on the grid by its column count, which must therefore stay different from the other layout's 35.
constexpr ui::Grade::Cabecalho kAntigo[] = {
    {u"PARCELA", 1000, A::CentroCentro},          {u"VENCIMENTO", 1300, A::CentroCentro},
    {u"ACERTO PADRÃO", 1500, A::CentroCentro},    {u"MOEDA PADRÃO", 1800, A::EsquerdaCentro},
    {u"C.M.PADRÃO", 1100, A::EsquerdaCentro},     {u"OPERAÇÃO", 1800, A::CentroCentro},
    {u"VL.ACERTO MOEDA", 1500, A::EsquerdaCentro}, {u"MOEDA ORIGINAL", 1800, A::EsquerdaCentro},
    {u"C.M.ORIGINAL", 1300, A::EsquerdaCentro},   {u"EMISSÃO", 1300, A::CentroCentro},
    {u"NR CHEQUE", 1300, A::EsquerdaCentro},      {u"NR ORPAG", 1300, A::EsquerdaCentro},
    {u"NR BOLETO", 1300, A::EsquerdaCentro},      {u"C.CORRENTE", 1500, A::EsquerdaCentro},
    {u"CARTAO CREDITO", 1500, A::CentroCentro},   {u"NOME ADMINISTRADORA", 3000, A::CentroCentro},
    {u"NOME DO BANCO", 3000, A::CentroCentro},    {u"CONTA CHEQUE", 1500, A::CentroCentro},
    {u"NR BCO", 900, A::CentroCentro},            {u"AGENCIA", 1300, A::EsquerdaCentro},
    {u"PRAÇA", 900, A::EsquerdaCentro},           {u"TP.CC", 900, A::CentroCentro},
    {u"TELEFONE", 1400, A::EsquerdaCentro},       {u"RG/IE", 1500, A::EsquerdaCentro},
    {u"CPF/CNPJ", 1500, A::EsquerdaCentro},       {u"TITULAR DO DOCUMENTO", 4000, A::CentroCentro},
    {u"ENDEREÇO", 2000, A::EsquerdaCentro},       {u"TIPO PAGAMENTO", 1500, A::CentroCentro},
    {u"FORMA PAGAMENTO", 1500, A::EsquerdaCentro}, {u"DATA CHEQUE", 1500, A::EsquerdaCentro}};

// The match is on exact text, so an operation spelt otherwise leaves the card cells empty.
bool operacaoDeCartao(const QString &o)
{
    return o == u"CARTAO CREDITO" || o == u"CARTAO DEBITO";
}

// Asked only when receiving: these operations take their number from TXTNRCHEQUE and their account
// from CMBCONTA.
bool operacaoDeConta(const QString &o)
{
    return o == u"ANTECIPADO" || o == u"BOLETO BANCARIO" || o == u"ESPECIAL" || o == u"CREDITO C.CORRENTE";
}

} // namespace

// CARREGAR_GRIDDADOS calls this before its line, so that line is numbered 1 on each load.
void FINANCEIRO_FRMACERTO::AJUSTAR_GRIDDADOS()
{
    guardar(QStringLiteral("F-0040-00070"), QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
        mNR_PARCELA = 0;
        GRIDDADOS->definirCabecalhos(colunasDetalhe());
    });
}

// Runs from the loader only when the layout changes, so lines added one after another are numbered
// 1, 2, 3.
void FINANCEIRO_FRMACERTO::AJUSTAR_GRIDDADOSantg()
{
    guardar(QStringLiteral("F-0040-00071"), QStringLiteral("AJUSTAR_GRIDDADOSantg"), [this] {
        mNR_PARCELA = 0;
        GRIDDADOS->definirCabecalhos(kAntigo);
    });
}

// Writes into cells 0 to 9, so the caller must have sized the row first. The result is true for an
// instalment and false for a currency line.
bool FINANCEIRO_FRMACERTO::linhaComum(QStringList &c)
{
    const QString operacao = CMBOPERACAOFI->currentText();
    // These three cells come before the currency test because a currency line carries them too.
    c[5] = operacao;
    c[7] = moedaPadrao_;
    c[9] = MSKDATAEMISSAO->text();
    // A currency line is no instalment: no number, and its amounts come from a
    // currency entry this screen does not hold.
    if (operacao == u"MOEDA")
        return false;
    c[0] = QString::number(++mNR_PARCELA);
    c[1] = MSKVENCIMENTO->text();
    const std::optional<texto::Dinheiro> valor = texto::Dinheiro::doBrasil(LBLVLPAGO->text());
    // An amount that cannot be read leaves cells 2 and 6 empty instead of showing zero.
    c[2] = valor ? valor->formatar() : QString();
    c[3] = moedaPadrao_;
    c[6] = c[2];
    return true;
}

// When LBLPOSICAO is neither RECEBER nor PAGAR, the row is still added, with just the common cells
// and the cash box.
void FINANCEIRO_FRMACERTO::CARREGAR_GRIDDADOS()
{
    guardar(QStringLiteral("F-0040-00072"), QStringLiteral("CARREGAR_GRIDDADOS"), [this] {
        AJUSTAR_GRIDDADOS();
        QStringList c(kColunasDetalhe);
        if (linhaComum(c))
            c[12] = OPERACAO_ITEM;
        c[13] = LBLCAIXA->text();
        const QString posicao = LBLPOSICAO->text();
        if (posicao == u"RECEBER") {
            const QString o = OPERACAO_RECEBER;
            const bool cheque = o == u"CHEQUE";
            if (operacaoDeCartao(o)) {
                c[14] = LBLCONTACARTAO;
                c[15] = CMBADM->currentText();
                c[16] = TXTAUTORIZA->text();
            }
            if (operacaoDeConta(o)) {
                c[17] = TXTNRCHEQUE->text();
                c[18] = CMBCONTA->currentText();
            }
            // A received cheque names the issuer's bank; the other operations name the bank shown
            // in LBLBANCO.
            c[20] = cheque ? LBLFANTASIABANCO->text() : LBLBANCO->text();
            // Cells 21 and 29 are skipped by this block and stay empty.
            if (cheque) {
                c[19] = LBLNRCHEQUE->text();
                c[22] = LBLNRBCO->text();
                c[23] = LBLCONTACH->text();
                c[24] = LBLAGENCIA->text();
                c[25] = LBLCPFCNPJ->text();
                c[26] = LBLRG->text();
                c[27] = LBLTELCHEQUE->text();
                c[28] = LBLTITULAR->text();
                c[30] = LBLPRACA->text();
                c[31] = LBLTPCONTA->text();
            }
        } else if (posicao == u"PAGAR") {
            const QString o = OPERACAO_PAGAR;
            // When paying, the card's account is the one chosen in CMBCONTA, where receiving takes
            // it from LBLCONTACARTAO.
            if (operacaoDeCartao(o)) {
                c[14] = CMBCONTA->currentText();
                c[15] = LBLBANCO->text();
                c[16] = TXTNRCHEQUE->text();
            }
            if (o == u"CHEQUE")
                c[18] = CMBCONTA->currentText();
            // Not limited to cheques: a card payment has the same number in cells 16 and 19.
            c[19] = TXTNRCHEQUE->text();
            c[20] = LBLBANCO->text();
        }
        GRIDDADOS->adicionarLinha(c);
    });
}

void FINANCEIRO_FRMACERTO::CARREGAR_GRIDDADOSantg()
{
    guardar(QStringLiteral("F-0040-00073"), QStringLiteral("CARREGAR_GRIDDADOSantg"), [this] {
        // Lines gather in this layout; another layout on the grid is replaced first.
        if (GRIDDADOS->colunas() != static_cast<int>(std::size(kAntigo)))
            AJUSTAR_GRIDDADOSantg();
        QStringList c(static_cast<int>(std::size(kAntigo)));
        // The result is not needed, since this layout has no cell for OPERACAO_ITEM.
        linhaComum(c);
        c[28] = QStringLiteral("IMPLANTAR");
        const QString posicao = LBLPOSICAO->text();
        if (posicao == u"RECEBER") {
            const QString o = OPERACAO_RECEBER;
            const bool cheque = o == u"CHEQUE";
            if (cheque)
                c[10] = LBLNRCHEQUE->text();
            if (operacaoDeCartao(o)) {
                c[11] = TXTAUTORIZA->text();
                c[14] = LBLCONTACARTAO;
                c[15] = CMBADM->currentText();
            }
            if (operacaoDeConta(o)) {
                c[12] = TXTNRCHEQUE->text();
                c[13] = CMBCONTA->currentText();
            }
            c[16] = cheque ? LBLFANTASIABANCO->text() : LBLBANCO->text();
            if (cheque) {
                // The order follows headings 17 to 25: LBLCONTACH goes to 17 "CONTA CHEQUE" and
                // LBLTITULAR, at i = 8, to 25. Reorder both together.
                const QLabel *const cheques[] = {LBLCONTACH, LBLNRBCO, LBLAGENCIA, LBLPRACA, LBLTPCONTA,
                                                 LBLTELCHEQUE, LBLRG, LBLCPFCNPJ, LBLTITULAR};
                for (int i = 0; i < static_cast<int>(std::size(cheques)); ++i)
                    c[17 + i] = cheques[i]->text();
                c[26] = QStringLiteral("VER");
            }
        } else if (posicao == u"PAGAR") {
            const QString o = OPERACAO_PAGAR;
            if (o == u"CHEQUE") {
                c[10] = TXTNRCHEQUE->text();
                c[13] = CMBCONTA->currentText();
            }
            if (operacaoDeCartao(o))
                c[11] = TXTNRCHEQUE->text();
            // Paying by "CARTAO DEBITO" fills cells 11, 14, 15 and 16; "DEBITO C.CORRENTE" fills
            // the same ones except 11.
            if (operacaoDeCartao(o) || o == u"DEBITO C.CORRENTE") {
                c[14] = CMBCONTA->currentText();
                c[15] = LBLBANCO->text();
            }
            c[16] = LBLBANCO->text();
        }
        GRIDDADOS->adicionarLinha(c);
    });
}

} // namespace arv::lancamentos
