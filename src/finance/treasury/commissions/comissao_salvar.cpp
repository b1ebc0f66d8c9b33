// Validation, the save and what follows it: the receipt and the direct payment.
#include "core/db/falha_passo.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "finance/treasury/commissions/comissao_interno.h"
#include "finance/treasury/commissions/financeiro_frmcomissaovdaserv.h"
#include "finance/treasury/commissions/pagamento_direto.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace arv::tesouraria {

namespace {

// Short title for the checks on the expense itself; the long one below serves the document and
// payment checks.
const QString kCurto = QStringLiteral("ATENÇAO");
const QString kLongo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

// An empty label, a text such as "1,5" or a number too large for 32 bits gives nullopt, which
// keeps "no code" apart from the code 0. Blanks around the digits are dropped first.
std::optional<qint32> numero(const QString &texto)
{
    bool ok = false;
    const qint32 n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// An empty box and a text that is no date both come back as a null QDate, so a caller that must
// tell them apart has to ask vazia() itself, as CONSISTE does.
QDate dataDa(const ui::CaixaMascara *m)
{
    return m->vazia() ? QDate() : texto::lerDataBrasil(m->texto()).value_or(QDate());
}

} // namespace

// The checks run in order and the first one that fails is returned, with its message and the
// widget it concerns; nullopt means the form may be saved. The order is therefore what decides
// which message the user sees when several fields are wrong.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMCOMISSAOVDASERV::CONSISTE()
{
    const QString tipo = CMBSEL->currentText();
    // The messages are UTF-8 literals and one of them holds an accent, so they are read with
    // fromUtf8; read as Latin-1, NÚMERO would come out garbled.
    const auto falha = [](const char *texto, QWidget *foco, const QString &titulo) {
        return ui::Inconsistencia{QString::fromUtf8(texto), foco, titulo, ui::Mensagens::Icone::Informacao};
    };
    // The keys let only digits and a comma in; a pasted text that holds no amount,
    // or a negative one, is no value either, and is not saved.
    const std::optional<comissao::Dinheiro> valor =
        comissao::Dinheiro::doBrasil(TxtVlDespesa->text().trimmed(), texto::Arredondamento::MetadeParaCima);
    if (!valor || *valor < comissao::Dinheiro())
        return falha("FAVOR INFORMAR O VALOR DA DESPESA !", TxtVlDespesa, kCurto);
    const QString nome = PAINEL->CMBRAZAOSOCIAL->currentText().trimmed();
    if ((tipo == u"DIRETORIA" || tipo == u"CONSUMO") && nome.isEmpty())
        return falha("FAVOR INFORMAR O FORNECEDOR !", PAINEL->CMBRAZAOSOCIAL, kCurto);
    if ((tipo == u"RH" || tipo == comissao::kComissao) && nome.isEmpty())
        return falha("FAVOR INFORMAR O FUNCIONARIO !", PAINEL->CMBRAZAOSOCIAL, kCurto);
    // A commission is exempt from the expense type, the one classification asked of the other
    // kinds here.
    if (tipo != comissao::kComissao && CmbTpDespesa->currentText().trimmed().isEmpty())
        return falha("FAVOR INFORMAR O TIPO DA DESPESA !", CmbTpDespesa, kCurto);
    if (CMBTIPOOPERACAOFI->currentText().trimmed().isEmpty())
        return falha("FAVOR INFORMAR O TIPO DE PAGAMENTO !", CMBTIPOOPERACAOFI, kCurto);
    if (CMBFORMAOPERACAOFI->currentText().trimmed().isEmpty())
        return falha("FAVOR INFORMAR A FORMA DE PAGAMENTO !", CMBFORMAOPERACAOFI, kCurto);
    if (CMBOPERACAOFI->currentText().trimmed().isEmpty())
        return falha("FAVOR INFORMAR O PAGAMENTO !", CMBOPERACAOFI, kCurto);
    if (MSKVENCIMENTO->vazia())
        return falha("FAVOR INFORMAR A DATA DO VENCIMENTO !", MSKVENCIMENTO, kCurto);
    if (tipo == u"CONSUMO" && CMBOPCAO->currentText() == u"NOVO" && (MaskDtDoc->vazia() || TXTNRDOC->text().isEmpty()))
        return falha("FAVOR INFORMAR O NÚMERO E A DATA DO DOCUMENTO !", TXTNRDOC, kLongo);
    // Everything below concerns a payment made now. With OPTSIM unmarked the account, the payment
    // date and the cheque number may stay empty.
    if (!OPTSIM->isChecked())
        return std::nullopt;
    // What is paid is shown in a label, which cannot be typed in, so the message points to the box
    // for the amount handed.
    if (LBLVLPAGO->text() == u"0" || LBLVLPAGO->text().isEmpty())
        return falha("FAVOR INFORMAR O VALOR DE PAGAMENTO !", TxtVLDADO, kLongo);
    // A pasted text that holds no amount worked the change out as if nothing had
    // been handed, and a pasted negative as a sum taken back: neither is an
    // amount handed, and nothing is paid on it. The change box takes every key:
    // a change that is no amount, or a negative one, counted as less change
    // given and raised what is paid. An empty change is none given.
    const auto semValor = [](const QLineEdit *caixa) {
        const QString t = caixa->text().trimmed();
        if (t.isEmpty())
            return false;
        const std::optional<comissao::Dinheiro> v =
            comissao::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima);
        return !v || *v < comissao::Dinheiro();
    };
    // An empty box passes semValor, so this catches only unreadable or negative text; a payment
    // with nothing to pay has already been stopped by the LBLVLPAGO check.
    if (semValor(TxtVLDADO))
        return falha("FAVOR INFORMAR O VALOR DE PAGAMENTO !", TxtVLDADO, kLongo);
    if (semValor(TxtTroco))
        return falha("FAVOR INFORMAR O VALOR DE PAGAMENTO !", TxtTroco, kLongo);
    if (CMBCONTA->currentText().isEmpty())
        return falha("FAVOR SELECIONAR A CONTA !", CMBCONTA, kLongo);
    if (MSKDATAPAGO->vazia())
        return falha("FAVOR INFORMAR A DATA DE PAGAMENTO !", MSKDATAPAGO, kLongo);
    if (CMBOPERACAOFI->currentText() == u"CHEQUE" && TXTNRCHEQUE->text().isEmpty())
        return falha("FAVOR INFORMAR O NUMERO DO CHEQUE !", TXTNRCHEQUE, kLongo);
    return std::nullopt;
}

// Copies the form into one request for the writer, without checking anything: a field that cannot
// be read becomes a null date, a missing code or zero. It therefore relies on the checks having
// passed first.
comissao::PedidoPagamento FINANCEIRO_FRMCOMISSAOVDASERV::pedido() const
{
    comissao::PedidoPagamento p;
    p.alterar = alterando_;
    p.NR_DESPESA = TXTNR_DESPESA->text().toInt();
    p.tipoLista = CMBSEL->currentText();
    // The local flag has the same name as the namespace. A name before "::" is looked up only
    // among namespaces and types, so comissao::Dinheiro below still works.
    const bool comissao = p.tipoLista == comissao::kComissao;
    // A commission pays the employee fixed by "Concluir"; another expense the party chosen.
    const QString nomeEscolhido =
        PAINEL->LBLRAZAOSOCIAL->text().isEmpty() ? PAINEL->CMBRAZAOSOCIAL->currentText() : PAINEL->LBLRAZAOSOCIAL->text();
    // A change keeps the party held in the summary fields, like a commission, instead of taking
    // whatever the panel shows now.
    p.razaoSocial = comissao || alterando_ ? LBLRAZAOSOCIAL_RESUMO : nomeEscolhido;
    p.tipoRS = comissao || alterando_ ? LBLTIPORAZAO_RESUMO : PAINEL->CMBTIPORAZAO->currentText();
    p.especie = comissao ? QStringLiteral("FUNCIONARIO") : (alterando_ ? LBLESPECIE : p.tipoRS);
    p.CRS = (comissao || alterando_ ? LBLCRS : PAINEL->parte.CRS).toInt();
    p.IDtRS = comissao ? 3 : PAINEL->parte.IDtRS.toInt();
    // The issue date falls back to the session's, so the request does not go out without one when
    // MSKDT_EM is invalid.
    p.emissao = MSKDT_EM.isValid() ? MSKDT_EM : sessao().data;
    p.vencimento = dataDa(MSKVENCIMENTO);
    // Read whether or not it is paid now: a bill an automatic debit settles later
    // is written paid on this date, which follows the due date.
    p.pagamento = dataDa(MSKDATAPAGO);
    p.valor = comissao::valorDigitado(TxtVlDespesa->text());
    p.pago = comissao::Dinheiro::doBrasil(LBLVLPAGO->text()).value_or(comissao::Dinheiro());
    // The three classification codes stay nullopt when their labels are empty, as they may be for
    // a commission.
    p.TPD = numero(LBLTIPODESPESA->text());
    p.CGD = numero(LBLCODIGOGASTO->text());
    p.CCC = numero(LBLCODIGOCCUSTO->text());
    p.documento = TXTDOCUMENTO->text();
    p.nrDocumento = TXTNRDOC->text();
    p.dataDocumento = dataDa(MaskDtDoc);
    p.observacao = TXTOBS->text();
    p.tipoOpfi = CMBTIPOOPERACAOFI->currentText();
    p.formaOpfi = CMBFORMAOPERACAOFI->currentText();
    p.operacaoFinanceira = CMBOPERACAOFI->currentText();
    p.meio = OPERACAO_FI;
    p.pagarAgora = OPTSIM->isChecked();
    p.conta = CMBCONTA->currentText();
    p.fantasiaBanco = LBLFANTASIABANCO->text();
    p.nrCheque = TXTNRCHEQUE->text();
    p.moedaPadrao = moedaPadrao_;
    // Row 0 of the grid is the heading, so row r belongs to idsLinhas_[r - 1]: a "SIM" in row 3
    // adds idsLinhas_[2]. The second bound keeps rows without an id, such as a blank one, from
    // reading past the vector.
    if (comissao)
        for (int r = 1; r < GridComissao->linhas() && r - 1 < static_cast<int>(idsLinhas_.size()); ++r)
            if (GridComissao->texto(r, 10) == u"SIM")
                p.comissoes.push_back(idsLinhas_.at(static_cast<size_t>(r - 1)));
    return p;
}

// Saving goes check, request, questions, write, receipt, direct payment, restart. Each early
// return comes before the restart, so the user finds the form as filled in and can try again.
void FINANCEIRO_FRMCOMISSAOVDASERV::BtSalvar_Click()
{
    if (!consistir())
        return;
    comissao::PedidoPagamento p = pedido();
    if (p.pagarAgora) {
        // The reference date of the automatic settlement is the session date.
        p.baixaAutomatica = QStringLiteral("N");
        const QString &m = OPERACAO_FI;
        // The question comes up only for a payment dated before the session date by one of these
        // three means: with a session on the 10th, a cheque dated the 9th asks and one dated the
        // 10th keeps "N". The tests stand before PERGUNTAR so that the box does not open
        // needlessly.
        if (p.pagamento < sessao().data && (m == u"CHEQUE" || m == u"DEBITO AUTOMATICO" || m == u"CARTAO DEBITO")
            && ui::PERGUNTAR(QStringLiteral("ATENÇAO !!!! DESEJA QUE SEJA EFETUADA A BAIXA AUTOMATICA NA CONTA "
                                            "CORRENTE ?"),
                             QStringLiteral("Atenção"), this))
            p.baixaAutomatica = QStringLiteral("S");
        // Cash is settled at once, whatever its date and without a question.
        if (m == u"DINHEIRO")
            p.baixaAutomatica = QStringLiteral("S");
        // The cash desk is checked before gravarPagamento, so a closed one leaves nothing written.
        if (p.operacaoFinanceira == u"DH/CH/MOEDA" && !caixaConfirmado_) {
            ui::MSG(QStringLiteral("CAIXA FECHADO FAVOR PROVIDENCIAR A ABERTURA"), QString(), this);
            return;
        }
    }
    comissao::ResultadoPagamento r;
    // Only a failed step is handled here; another exception passes on to the guard that ran this
    // handler and is recorded under the button's name.
    try {
        r = comissao::gravarPagamento(p, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the writer's own tag and name.
        guardar(f.procedimento, f.nome, [&f] { throw f; });
        return;
    }
    // A notice from the writer ends the save: no receipt, no direct payment, and the form stays.
    if (r.aviso) {
        ui::mostrarAviso(*r.aviso, this);
        return;
    }
    // The receipt is read back from the station's row, so it can only come after the write.
    if (p.tipoLista == comissao::kComissao)
        IMPRESSAO(sessao().cCUARV);
    if (p.pagarAgora && p.operacaoFinanceira == u"DH/CH/MOEDA")
        abrirPagamentoDireto(r.NR_DESPESA);
    // The restart comes last because abrirPagamentoDireto takes its data from the fields of the
    // form.
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCOMISSAOVDASERV::IMPRESSAO(qint32 cCUARV)
{
    guardar(comissao::proc::IMPRESSAO, QStringLiteral("IMPRESSAO"), [this, cCUARV] {
        if (const std::optional<comissao::Recibo> r = comissao::reciboDaEstacao(cCUARV))
            comissao::mostrarRecibo(*r, sessao(), this, [this](const std::function<void()> &imprimir) {
                // Printing gets a guard of its own, since the report may call it when the outer
                // one is no longer running. When the station has no receipt, nothing is shown.
                guardar(comissao::proc::IMPRESSAO, QStringLiteral("IMPRESSAO"), imprimir);
            });
    });
}

// Hands the saved expense to the payment screen as a copy of the fields, mostly as text; the new
// expense number travels as controle.
void FINANCEIRO_FRMCOMISSAOVDASERV::abrirPagamentoDireto(qint32 nrDespesa)
{
    PagamentoDireto d;
    d.operador = LBLFANTASIABANCO->text();
    d.caixa = CMBCONTA->currentText();
    d.NR_OPCXA = LBLNROP->text();
    d.controle = QString::number(nrDespesa);
    d.emissao = MSKDT_EM.isValid() ? MSKDT_EM : sessao().data;
    d.tipoRazao = LBLTIPORAZAO_RESUMO;
    d.razaoSocial = LBLRAZAOSOCIAL_RESUMO;
    d.codigoRazao = LBLCRS;
    d.especie = LBLESPECIE;
    d.vencimento = MSKVENCIMENTO->texto();
    d.valor = TxtVlDespesa->text();
    d.moeda = moedaPadrao_;
    d.sigla = LBLSIGLA->text();
    // Without a rate for the currency, cotacao keeps the value it was created with.
    if (const std::optional<texto::Taxa> t = comissao::cotacaoDaMoeda(moedaPadrao_))
        d.cotacao = t->paraBanco();
    // The screen deletes itself on closing, so the pointer is not kept or used after abrirModal.
    auto *tela = new FINANCEIRO_FRMPAGAMENTO_DIRETO(d, this);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::tesouraria
