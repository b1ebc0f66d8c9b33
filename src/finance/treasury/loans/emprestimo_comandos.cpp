// The loan screen's plan: choosing the plan and the count, "Calcular" with its
// checks, the instalment phase ("Concluir"), saving and annulling.
#include "finance/treasury/loans/emprestimo_interno.h"
#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"

#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::tesouraria {

using namespace emprestimo::interno;
using emprestimo::Plano;

namespace {

const QString kNenhum = QStringLiteral("0,00");

// An amount as typed: empty is nothing, "1.234,5" is 1.234,50; nothing when it is no amount.
std::optional<texto::Dinheiro> lerValor(const QLineEdit *caixa)
{
    const QString t = caixa->text().trimmed();
    if (t.isEmpty())
        return texto::Dinheiro();
    return texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima);
}

} // namespace

QString FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::dataInicial() const
{
    // The due dates run from the operation date, the session date when none is typed.
    return MSKDT_OPER->vazia() ? texto::FORMATAR_DATA(sessao().data) : MSKDT_OPER->text();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::falha(const QString &texto,
                                                                                 QWidget *controle, bool informacao)
{
    if (!informacao)
        return ui::Inconsistencia{texto, controle, QString()};
    return ui::Inconsistencia{texto, controle, TITULO_INFORMACAO.toString(), ui::Mensagens::Icone::Informacao};
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::CONSISTE()
{
    if (LBLPROCESSO == modo::CALCULAR)
        return consistirCalculo();
    if (LBLPROCESSO == ui::modo::INCLUIR)
        return consistirInstrumento();
    if (LBLPROCESSO == modo::CONCLUIR)
        // The screen has no test of repeated entries: every grid passes.
        guardar(p::CONSISTE_REPETICAO, QStringLiteral("CONSISTE_REPETIÇÃO"), [] {});
    return std::nullopt;
}

// Refuses, each with its message, any input that would divide by zero, overflow
// or give instalments of no value or below nothing.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::consistirCalculo()
{
    const QString mensagemValor = QStringLiteral("FAVOR INFORMAR O VALOR DO FINANCIAMENTO");
    const QString mensagemTarifa = QStringLiteral("FAVOR INFORMAR O VALOR DA TARIFA");
    const QString mensagemTaxa = QStringLiteral("FAVOR INFORMAR A TAXA DE JUROS");
    const QString mensagemEntrada = QStringLiteral("FAVOR INFORMAR O VALOR DE ENTRADA");

    const std::optional<int> parcelas = emprestimo::lerParcelas(CMBPARCELA->currentText());
    if (!parcelas)
        return falha(QStringLiteral("FAVOR INFORMAR O NR. DE PARCELAS PARA EFETUAR O CÁLCULO !"), CMBPARCELA, true);
    plano_ = emprestimo::planoDoTexto(CmbFinanc->currentText());
    const bool comEntrada = plano_ && emprestimo::temEntrada(*plano_);
    if (comEntrada && (TXTENTRADA->text().isEmpty() || TXTENTRADA->text() == u"0"))
        return falha(mensagemEntrada, TXTENTRADA, false);
    const std::optional<texto::Dinheiro> valor = lerValor(TXTVALOR);
    if (!valor)
        return falha(mensagemValor, TXTVALOR, false);
    const std::optional<texto::Dinheiro> tarifa = lerValor(TxtTarifa);
    if (!tarifa)
        return falha(mensagemTarifa, TxtTarifa, false);
    const QString textoTaxa = TxtTxJuros->text().trimmed();
    const std::optional<texto::Taxa> taxa =
        textoTaxa.isEmpty() ? std::optional(texto::Taxa()) : texto::Taxa::doBrasil(textoTaxa);
    if (!taxa)
        return falha(mensagemTaxa, TxtTxJuros, false);
    const std::optional<texto::Dinheiro> entrada = comEntrada ? lerValor(TXTENTRADA) : texto::Dinheiro();
    if (!entrada)
        return falha(mensagemEntrada, TXTENTRADA, false);
    if (!MSKDT_OPER->vazia() && !texto::lerDataBrasil(MSKDT_OPER->text()))
        return falha(QStringLiteral("FAVOR INFORMAR A DATA DA OPERAÇÃO"), MSKDT_OPER, false);

    pedido_ = {};
    pedido_.valor = *valor;
    pedido_.tarifa = *tarifa;
    pedido_.taxa = *taxa;
    pedido_.entrada = *entrada;
    pedido_.parcelas = *parcelas;
    pedido_.juros = emprestimo::tipoJurosDoTexto(CMBTIPOJR->currentText());
    if (!plano_)
        return std::nullopt; // an unknown plan computes nothing
    pedido_.plano = *plano_;
    const auto calculo = emprestimo::calcular(pedido_);
    if (!calculo || std::holds_alternative<emprestimo::Calculo>(*calculo))
        return std::nullopt;
    switch (std::get<emprestimo::Recusa>(*calculo)) {
    case emprestimo::Recusa::Entrada: return falha(mensagemEntrada, TXTENTRADA, false);
    case emprestimo::Recusa::Valor: return falha(mensagemValor, TXTVALOR, false);
    case emprestimo::Recusa::Taxa: return falha(mensagemTaxa, TxtTxJuros, false);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::BtCalcular_Click()
{
    LBLPROCESSO = modo::CALCULAR.toString();
    if (!consistir())
        return;
    // The amount is read once the checks pass, whether or not the plan then
    // computes: the next count's proposal starts from it.
    financiado_ = pedido_.valor;
    if (!plano_)
        return;
    // The interest of the plans charging by kind fails under its kind's own tag.
    std::optional<std::variant<emprestimo::Calculo, emprestimo::Recusa>> calculo;
    bool calculado = false;
    const auto calcular = [&] {
        calculo = emprestimo::calcular(pedido_);
        calculado = true;
    };
    if (emprestimo::jurosPorTipo(*plano_) && pedido_.juros == emprestimo::TipoJuros::Simples)
        guardar(p::CALCULAR_JRSIMPLES, QStringLiteral("CALCULAR_JRSIMPLES"), calcular);
    else if (emprestimo::jurosPorTipo(*plano_) && pedido_.juros == emprestimo::TipoJuros::Composto)
        guardar(p::CALCULAR_JRCOMPOSTO, QStringLiteral("CALCULAR_JRCOMPOSTO"), calcular);
    else
        calcular();
    if (!calculado)
        return;
    if (calculo && !std::holds_alternative<emprestimo::Calculo>(*calculo))
        return; // refused by the checks above
    if (!calculo) {
        // A plan charging by interest kind with none chosen: nothing is computed
        // and the schedule is not drawn again with an earlier value.
        if (LBLOUTROFORM != u"VENDEDOR")
            ui::MSG(QStringLiteral("NÃO HA TIPO DE JR ESPECIFICADO"), QString(), this);
        return;
    }
    const emprestimo::Calculo &c = std::get<emprestimo::Calculo>(*calculo);
    if (*plano_ == Plano::ComEntradaSemJuros || *plano_ == Plano::SemEntradaSemJuros) {
        TxtTxJuros->setText(kNenhum);
        TxtTxJuros->setEnabled(false);
        TxtTarifa->setEnabled(false);
    }
    guardarComAviso(QStringLiteral("CARREGAR_GRIDDADOS"), [&] {
        CARREGAR_GRIDDADOS(emprestimo::montarCronograma(*plano_, c, pedido_.parcelas, dataInicial(), MSKDTENTR->text()));
    });

    BtConcluir->setVisible(LBLOUTROFORM != u"VENDEDOR");
    for (QPushButton *b : {BtSalvar, BTCANCELAR, BtCalcular})
        b->hide();
    BTANULAR->show();
    GRIDDADOS->setEnabled(false);
    // The schedule has a tab of its own.
    FRARESULTADO->show();
    TABGERAL->setTabVisible(Resultado, true);
    TABGERAL->setCurrentIndex(Resultado);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::CmbFinanc_Click()
{
    if (CmbFinanc->currentText().isEmpty())
        return;
    CMBPARCELA->setCurrentIndex(-1);
    CMBPARCELA->setEditText(QString());
    contagemTratada_.clear();
    TXTENTRADA->clear();
    TXTENTRADA->hide();
    TXTENTRADA->setEnabled(true);
    TxtTarifa->setEnabled(true);
    LBLSIGLAENT->hide();
    LBLMP->show();
    CMBPARCELA->show();
    CMBPARCELA->setEnabled(true);
    for (QWidget *w : {static_cast<QWidget *>(BtConcluir), static_cast<QWidget *>(BtCalcular),
                       static_cast<QWidget *>(GRIDDADOS)})
        w->hide();
    TABGERAL->setTabVisible(Resultado, false);
    if (CmbFinanc->currentText() == emprestimo::textoDoPlano(Plano::SemJuros)) {
        TxtTarifa->setText(kNenhum);
        TxtTxJuros->setText(kNenhum);
    }
    MSKDTENTR->hide();
    LBLMDTE->hide();
    TABGERAL->setCurrentIndex(Emprestimo);
    CMBPARCELA->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::CMBPARCELA_Click()
{
    const QString contagem = CMBPARCELA->currentText();
    if (contagem.isEmpty())
        return;
    contagemTratada_ = contagem;
    const std::optional<int> n = emprestimo::lerParcelas(contagem);
    // A fee that is no amount counts as none in the proposal.
    const texto::Dinheiro tarifa = lerValor(TxtTarifa).value_or(texto::Dinheiro());
    const std::optional<Plano> plano = emprestimo::planoDoTexto(CmbFinanc->currentText());
    if (plano && *plano != Plano::SemJuros && *plano != Plano::ComJurosParcelasIguais) {
        // No default fee or rate is set anywhere: both start from nothing.
        TxtTarifa->setText(kNenhum);
        TxtTarifa->setEnabled(true);
        TxtTxJuros->setText(kNenhum);
        TxtTxJuros->setEnabled(emprestimo::jurosPorTipo(*plano));
        const bool comEntrada = emprestimo::temEntrada(*plano);
        TXTENTRADA->setVisible(comEntrada);
        LBLSIGLAENT->setVisible(comEntrada);
        if (comEntrada) {
            MSKDTENTR->show();
            LBLMDTE->show();
            if (const std::optional<texto::Dinheiro> proposta =
                    emprestimo::entradaProposta(*plano, financiado_, tarifa, n.value_or(0)))
                TXTENTRADA->setText(proposta->formatar());
            TXTENTRADA->setFocus(Qt::OtherFocusReason);
        } else {
            TABGERAL->setCurrentIndex(Financeira);
            TxtTarifa->setFocus(Qt::OtherFocusReason);
        }
    }
    BtCalcular->show();
    BTCANCELAR->show();
    BtSalvar->hide();
    BtConcluir->hide();
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::BtConcluir_Click()
{
    tipoOpfi_.clear();
    FRASELFIN->setEnabled(false);
    GRIDDADOS->setEnabled(true);
    BtConcluir->hide();
    BTANULAR->hide();
    BTCANCELAR->show();
    BtSalvar->hide();
    FRAOPERACAO->show();
    TABGERAL->setTabVisible(Proposta, true);
    LBLAJUDA->show();
    LBLAJUDA->setText(QStringLiteral("DE UM DUPLO CLICK NO ITEN PARA SELECIONAR A PARCELA ,INFORMANDO POSTERIOMENTE A "
                                     "OPERAÇÃO DE CADA PARCELA"));
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMNRPARCELA, LBLPARCELA, LBLMOPERACAO, TXTVLPAGTO, LBLMVLPGTO,
                                                        CMBTIPOOPERACAOFI, LBLOPERACAO, CMBCONTA, LBLNUMERO, LBLBANCO,
                                                        LBLMOSTRABCO, TXTDOCUMENTO, MSKDTVENC, LBLMVENC})
        w->hide();
    TxtTxJuros->setEnabled(false);
    TxtTarifa->setEnabled(false);
    TABGERAL->setCurrentIndex(Resultado);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::BtSalvar_Click()
{
    LBLPROCESSO = modo::CONCLUIR.toString();
    // Nothing is stored: the checked plan ends with the screen.
    if (consistir())
        accept();
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::BTANULAR_Click()
{
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::BtCancelar_Click()
{
    if (BTCANCELAR->text() != u"ANULA") {
        reiniciarEm(ui::modo::INICIAR);
        return;
    }
    LBLPROCESSO = modo::ANULA.toString();
    anularInstrumento();
}

// Abandons the instrument of the instalment being entered: the plan and the
// instruments already confirmed stay, and another instalment can be picked.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::anularInstrumento()
{
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMNRPARCELA, LBLPARCELA, LBLMOPERACAO, TXTVLPAGTO, LBLMVLPGTO,
                                                        CMBTIPOOPERACAOFI, LBLOPERACAO, CMBCONTA, LBLNUMERO, LBLBANCO,
                                                        LBLMOSTRABCO, TXTDOCUMENTO, MSKDTVENC, LBLMVENC, BtConfirmar})
        w->hide();
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));
    LBLAJUDA->show();
    GRIDDADOS->setEnabled(true);
    TABGERAL->setCurrentIndex(Resultado);
    VERIFICA_FECHAMENTO();
}

} // namespace arv::tesouraria
