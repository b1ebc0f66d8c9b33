// The settlement screen's batch: the detail of a clicked title, its payment date
// and adjustment, and the titles marked into the batch or taken out of it.

#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/text/decimal.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_tela_interno.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace arv::lancamentos {

using namespace baixa_tela;
using texto::Dinheiro;
namespace b = baixa;

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::GRIDDADOS_Click(int linha)
{
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    using C = ui::ColunaParcela;
    const auto cel = [this, linha](int c) { return GRIDDADOS->texto(linha, c); };
    if (LBLTIPO == u"DEBITO") {
        LBLMDESPESARECEITA->setText(cabecalhoDoTitulo(Lado::Pagar));
        LBLNR_DUPLICATA = QString::number(cel(C::FATURA).toInt());
    } else if (LBLTIPO == u"CREDITO") {
        LBLMDESPESARECEITA->setText(cabecalhoDoTitulo(Lado::Receber));
        LBLNR_FATURA = QString::number(cel(C::FATURA).toInt());
    }
    mostrarCabecalhoTitulo();
    // The check of the detail reads the operation of the title clicked, none when it
    // has none; the payment's operation stays as chosen.
    const size_t i = static_cast<size_t>(linha - 1);
    opfiDoTitulo_ = i < opfiDaLista_.size() ? opfiDaLista_[i] : std::nullopt;
    LBLNR_DUPLFAT->setText(cel(C::FATURA));
    LBLNR_DESPREC->setText(cel(C::NR_LANCAMENTO));
    CHKAJUSTE->setChecked(false);
    // The box keeps its text while one title's adjustment is given up and taken
    // again; the other charges of the title before are none of this one's.
    TXTvOutros->clear();
    // The due date goes into the search box too, and narrows the next list until cleared.
    MSKDT_VENCTO->setText(cel(C::VENCTO));
    LBLDT_DESPREC->setText(cel(C::EMISSAO));
    LBLNR_PAR->setText(cel(C::PARCELA));
    LBLRAZAO_SOCIAL->setText(cel(C::RAZAO_SOCIAL));
    LBLDATAVENCTO->setText(cel(C::VENCTO));
    LBLvDUPLFAT->setText(cel(C::VALOR_PADRAO));
    valorDoTitulo_ = valorDe(cel(C::VALOR_PADRAO));
    LBLDOCUMENTO->setText(cel(C::DOCUMENTO).isEmpty() ? cel(C::NOTA_FISCAL) : cel(C::DOCUMENTO));
    LBLvOrig->setText(cel(C::VL_ORIGINAL));
    LBLvAjuste->setText(cel(C::VL_AJUSTE));
    LBLvDesc->setText(cel(C::VALOR_DESC));
    LBLvACRE->setText(cel(C::VALOR_ACRE));
    LBLDT_EM->setText(cel(C::ORDEM_DE_COMPRA));
    LBLDT_PPGTO->setText(cel(C::DATA_PPGTO));
    LBLVALOR = cel(C::VALOR_PAGO);
    LBLMBAIXA->clear();
    LBLFC_DT_HR_EM->clear();
    aplicarDataPagamento();
    LBLPROCESSO = modo::SELDETALHE.toString();
    if (consistir())
        INICIAR_TELA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::mostrarCabecalhoTitulo()
{
    dividirCabecalho(*LBLMDESPESARECEITA, legendasTitulo_);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::aplicarDataPagamento()
{
    if (OPTVENCTO->isChecked())
        MSKDT_PAGO->setText(LBLDATAVENCTO->text());
    else if (OPTBaixaDia->isChecked())
        MSKDT_PAGO->setText(db::agora().date().toString(QStringLiteral("dd/MM/yyyy")));
    else if (OPTBaixaAnt->isChecked())
        MSKDT_PAGO->setText(texto::CALCULAR_DIA_ANTERIOR(texto::FORMATAR_DATA(sessao().data)));
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MOSTRAR_VALOR()
{
    guardar(QStringLiteral("C-0165-00079"), QStringLiteral("MOSTRAR_VALOR"), [this] {
        // The adjusted amount stands on the title's current value.
        const auto caixa = [](const QLineEdit *c) { return valorDigitado(c->text()).value_or(Dinheiro()); };
        // Other charges keep their box when the adjustment is given up, but count only
        // while it is on: hidden with its frame, the charge is no part of the amount.
        const Dinheiro outros = CHKAJUSTE->isChecked() ? caixa(TXTvOutros) : Dinheiro();
        const b::ValoresAjuste a =
            b::calcularAjuste(valorDoTitulo_, caixa(TXTvJuros), caixa(TXTvMulta), outros, caixa(TXTvDesc));
        const Dinheiro desconto = caixa(TXTvDesc);
        LBLvDUPLFAT->setText(a.ajustado.formatar());
        LBLvDesc->setText(desconto.formatar());
        // A box whose text holds no amount keeps it: the check before marking names it.
        const auto lido = [](const QLineEdit *c) { return valorDigitado(c->text()).has_value(); };
        if (lido(TXTvDesc))
            TXTvDesc->setText(desconto.formatar());
        LBLvACRE->setText(a.acrescimo.formatar());
        LBLvAjuste->setText(a.ajuste.formatar());
        // Interest and fine show four decimal places.
        const auto quatroCasas = [](const Dinheiro &d) { return texto::Decimal::doBanco(d.paraBanco())->formatar(4); };
        if (lido(TXTvJuros))
            TXTvJuros->setText(quatroCasas(caixa(TXTvJuros)));
        if (lido(TXTvMulta))
            TXTvMulta->setText(quatroCasas(caixa(TXTvMulta)));
        // Other charges are asked for by nothing: a pasted text that holds no
        // amount counts as none, and the box shows none rather than a charge
        // the settlement leaves out.
        if (!TXTvOutros->text().trimmed().isEmpty() && !lido(TXTvOutros))
            TXTvOutros->clear();
    });
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::recarregarSelecao(bool ehPagar)
{
    const Lado l = ehPagar ? Lado::Pagar : Lado::Receber;
    ui::Grade *g = l == Lado::Pagar ? GRIDDUPLICATA : GRIDFATURA;
    const QString tipo = b::tipoDoLado(l);
    ui::MONTAR_GRID_LANCAMENTOS(*g, tipo, CMBGRID->currentText(), QStringLiteral("PADRAO"));
    const int n = ui::CARREGAR_GRID_LANCAMENTOS(*g, tipo, CMBGRID->currentText(), LBLnLOG, CMBORDENAR->currentText(),
                                                sessao().CMS);
    Dinheiro total;
    for (int r = 1; r < g->linhas(); ++r)
        total += valorDe(g->texto(r, ui::ColunaParcela::VALOR_PADRAO));
    (l == Lado::Pagar ? mQTDE_DESPESA : mQTDE_RECEITA) = n;
    (l == Lado::Pagar ? LBLITENSEL_DESPESA : LBLITENSEL_RECEITA)->setText(ui::Grade::textoContagem(n));
    (l == Lado::Pagar ? LBLVLTOTAL_DESPESA : LBLVLTOTAL_RECEITA)->setText(total.formatar());
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTMARCAR_Click()
{
    if (prc() == b::prc::Boleto)
        LBLPROCESSO = modo::ADBOLETO.toString();
    else if (prc() == b::prc::Controle || prc() == b::prc::Fatura || prc() == b::prc::Duplicata)
        LBLPROCESSO = modo::ADBAIXA.toString();
    if (!consistir())
        return;
    b::Marcacao m;
    m.lado = b::ladoDoTipo(LBLTIPO);
    const auto nr = numero(m.lado == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA);
    if (!nr)
        return;
    m.titulo = *nr;
    m.lote = LBLnLOG;
    m.valorPago = valorOpcional(LBLvDUPLFAT->text());
    m.cMOPAGO = numero(LBLcMOPAGO);
    m.CFMPAGO = texto::Taxa::doBrasil(QString(TXTCFMPAGO->text()).replace(u'.', u','));
    m.pagamento = dataDe(MSKDT_PAGO->text());
    m.OPFI = numero(LBLOPFI);
    m.ajuste = CHKAJUSTE->isChecked();
    m.vMulta = valorDigitado(TXTvMulta->text());
    m.vJuros = valorDigitado(TXTvJuros->text());
    m.vOutros = valorDigitado(TXTvOutros->text());
    m.vDesc = valorDigitado(TXTvDesc->text());
    m.vAcre = valorOpcional(LBLvACRE->text());
    m.vAjuste = valorOpcional(LBLvAjuste->text());
    db::Verificacao marcado;
    try {
        marcado = b::marcarTitulo(m, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // The title update and its work row have traps of their own.
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    if (!ui::aceitar(marcado, this))
        return;
    recarregarSelecao(m.lado == Lado::Pagar);
    reiniciarEm(modo::AD_ITEM);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTDESMARCAR_Click()
{
    LBLPROCESSO = (prc() == b::prc::Boleto ? modo::RETBOLETO : modo::RETBAIXA).toString();
    if (!consistir())
        return;
    const Lado l = b::ladoDoTipo(LBLTIPO);
    const auto nr = numero(l == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA);
    if (!nr)
        return;
    try {
        b::desmarcarTitulo(l, *nr);
    } catch (const db::FalhaDoPasso &f) {
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    // A slip taken out shows in the open list again; the batch's own grid, count
    // and total follow at the next mark.
    if (prc() == b::prc::Boleto)
        CARREGAR_GRIDPDCIA();
    else
        recarregarSelecao(l == Lado::Pagar);
    INICIAR_TELA();
}

} // namespace arv::lancamentos
