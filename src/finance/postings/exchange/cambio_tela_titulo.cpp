// The exchange screen's selected title: the row clicked, its deposit days and
// cheque clearing date, and the prices of the title and of the operation as the
// value boxes are left.

#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "core/records/calendario.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
#include "finance/postings/exchange/cambio_tela_valores.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>

#include <initializer_list>
#include <utility>

namespace arv::lancamentos {

using namespace cambio_tela;
using texto::Arredondamento;
using texto::Decimal;
using C = ui::ColunaParcela;

namespace {

// A box as it counts: a pasted negative is no amount.
QString lido(const QLineEdit *caixa)
{
    return valores::semNegativo(caixa->text());
}

Decimal numero(const QLineEdit *caixa)
{
    return Decimal::doBrasilOuZero(lido(caixa));
}

Decimal numero(const QLabel *rotulo)
{
    return Decimal::doBrasilOuZero(rotulo->text());
}

// A box or label read as money: its value to the cent.
template <typename T>
Decimal dinheiro(const T *controle)
{
    return numero(controle).arredondado(2, Arredondamento::MetadeParaCima);
}

QString formatarOuVazio(const std::optional<Decimal> &d, int casas)
{
    return d ? d->formatar(casas) : QString();
}

// Each label shows its value with two decimal places.
void mostrarValores(std::initializer_list<std::pair<QLabel *, Decimal>> valores)
{
    for (const auto &[rotulo, valor] : valores)
        rotulo->setText(valor.formatar(2));
}

} // namespace

void FINANCEIRO_FRMCAMBIO::ligarTitulo()
{
    // Value boxes: digits and one comma; Enter moves on where a next box is named.
    const std::pair<QLineEdit *, QLineEdit *> cadeia[] = {
        {TXTvFaceFatura, TXTvCompraFatura},  {TXTvCompraFatura, nullptr},
        {TXTvAdValorFATURA, nullptr},        {TXTvDespServFatura, TXTvOutrasDespesaFatura},
        {TXTvOutrasDespesaFatura, nullptr},  {TXTvDespServ, TXTvOutrasDespesa},
        {TXTvOutrasDespesa, nullptr},        {TXTvAcerto_Credito, nullptr},
        {TXTvAcerto_Debito, nullptr}};
    for (const auto &par : cadeia) {
        QLineEdit *proxima = par.second;
        if (par.first == TXTvDespServFatura) {
            // The title's service fee keeps its own key tag.
            ui::instalarFiltroValor(par.first, [this, proxima] {
                guardar(QStringLiteral("F-0248-05004"), QStringLiteral("TXTvDespServFatura "),
                        [proxima] { proxima->setFocus(Qt::TabFocusReason); });
            });
            continue;
        }
        ui::instalarFiltroValor(par.first, [proxima] {
            if (proxima)
                proxima->setFocus(Qt::TabFocusReason);
        });
    }
    // A value box left with a value in it counts its total again, all under one tag;
    // so does one the user emptied, which no longer counts the amount it held.
    const struct {
        QLineEdit *caixa;
        const char *nome;
        void (FINANCEIRO_FRMCAMBIO::*calculo)();
    } saidas[] = {
        {TXTvFaceFatura, "TXTvFaceFatura_LostFocus", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_TITULO},
        {TXTvCompraFatura, "TXTvCompraFatura_LostFocus", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_COMPRA},
        {TXTvAdValorFATURA, "TXTvAdValorFATURA_LostFocus", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_COMPRA},
        {TXTvOutrasDespesaFatura, "TXTvOutrasDespesa_LostFocus ", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_COMPRA},
        {TXTvDespServFatura, "TXTvDespServFatura_LostFocus", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_COMPRA},
        {TXTvDespServ, "TXTvDespServ_LostFocus", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_OPERACAO},
        {TXTvOutrasDespesa, "TXTvOutrasDespesa_LostFocus ", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_OPERACAO},
        {TXTvAcerto_Credito, "TXTvAcerto_LostFocus ", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_OPERACAO},
        {TXTvAcerto_Debito, "TXTvDespServFatura_LostFocus", &FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_OPERACAO},
    };
    for (const auto &saida : saidas)
        aoSair(saida.caixa, QStringLiteral("F-0248-05004"), QString::fromLatin1(saida.nome), [this, saida] {
            if (!saida.caixa->text().isEmpty() || ui::esvaziadaPeloUsuario(saida.caixa))
                (this->*saida.calculo)();
        });

    // The deposit date: Enter does nothing; a valid date counts the days and prices the title.
    ui::eventos::regraTecla(MSKDTDEPOSITO, [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) == 13; });
    ui::eventos::aoDeixar(MSKDTDEPOSITO, [this] {
        guardar(QStringLiteral("F-0248-00564"), QStringLiteral("MSKDT_NFFAT_LostFocus"), [this] {
            if (MSKDTDEPOSITO->texto() == kDataVazia)
                return;
            if (!ui::CONSISTIR_DATA(MSKDTDEPOSITO->texto())) {
                MSKDTDEPOSITO->setText(kDataVazia);
                return;
            }
            CALCULAR_DIAS();
            MOSTRAR_VALOR_TITULO();
        });
    });
}

void FINANCEIRO_FRMCAMBIO::GRIDDADOS_Click(int linha)
{
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    const int r = linha; // row 0 holds the headings
    LBLNR_FATURA->setText(GRIDDADOS->texto(r, C::TIPO_RAZAO));
    LBLNRPARCELA->setText(GRIDDADOS->texto(r, C::PARCELA));
    LBLSACADO->setText(GRIDDADOS->texto(r, C::RAZAO_SOCIAL));
    LBLDATA_VENCTO->setText(GRIDDADOS->texto(r, C::VENCTO));
    LBLvFATURA->setText(GRIDDADOS->texto(r, C::VALOR_PADRAO));
    LBLvCAMBIO->setText(GRIDDADOS->texto(r, C::VALOR_PADRAO));
    LBLTIPO_OPFI->setText(GRIDDADOS->texto(r, C::TIPO_OPFI));
    LBLFORMA_OPFI->setText(GRIDDADOS->texto(r, C::FORMA_OPFI));
    LBLOPERACAO_FINANCEIRA->setText(GRIDDADOS->texto(r, C::OPERACAO_FINANCEIRA));
    LBLNR_NFFATURA->setText(GRIDDADOS->texto(r, C::NOTA_FISCAL));
    notaDoTitulo_ = static_cast<size_t>(r) <= notasDaPesquisa_.size() ? notasDaPesquisa_[static_cast<size_t>(r - 1)]
                                                                       : std::nullopt;
    LBLDT_NFFATURA->setText(GRIDDADOS->texto(r, C::DATA_NFISCAL));
    LBLNR_RECEITA_SEL->setText(GRIDDADOS->texto(r, C::NR_LANCAMENTO));
    TXTvFaceFatura->setText(LBLvFATURA->text());
    // Each title is deposited on its own due date unless the user types another.
    MSKDTDEPOSITO->setText(kDataVazia);
    // The detail takes the list's place until it is left.
    BTCANCELASEL->show();
    BTDESMARCAR->hide();
    FRARESULTADO->hide();
    FRARESULTADO_SEL->show();
    CALCULAR_DIAS();
    MOSTRAR_VALOR_TITULO();
    marcarTitulo(r);
}

// The mark and the pending and selected totals only show the user's choice: what
// enters the bordero is the title whose detail is shown.
void FINANCEIRO_FRMCAMBIO::marcarTitulo(int linha)
{
    const Decimal valor = Decimal::doBrasilOuZero(GRIDDADOS->texto(linha, C::VALOR_PADRAO));
    Decimal pendente = Decimal::doBrasilOuZero(LBLvPDTE->text());
    Decimal selecionado = Decimal::doBrasilOuZero(LBLvSelecionado->text());
    if (GRIDDADOS->texto(linha, 0).isEmpty()) {
        GRIDDADOS->definirTexto(linha, 0, QStringLiteral("SIM"));
        pendente = pendente - valor;
        selecionado = selecionado + valor;
        GRIDDADOS->definirCorLinha(linha, palette().color(QPalette::Highlight), palette().color(QPalette::Window));
        GRIDDADOS->definirColunaAtual(0);
    } else {
        GRIDDADOS->definirTexto(linha, 0, QString());
        pendente = pendente + valor;
        selecionado = selecionado - valor;
    }
    // A list cut at its limit has no total, so nothing is pending from it.
    if (!LBLvPDTE->text().isEmpty())
        LBLvPDTE->setText(pendente.formatar(2));
    LBLvSelecionado->setText(selecionado.formatar(2));
}

void FINANCEIRO_FRMCAMBIO::CALCULAR_DIAS()
{
    guardar(QStringLiteral("F-0430-00029"), QStringLiteral("CALCULAR_DIAS "), [this] {
        if (MSKDT_OPER->texto() == kDataVazia)
            MSKDT_OPER->setText(texto::FORMATAR_DATA(sessao().data));
        if (MSKDTDEPOSITO->texto() == kDataVazia)
            MSKDTDEPOSITO->setText(LBLDATA_VENCTO->text());
        const std::optional<QDate> operacao = texto::lerDataBrasil(MSKDT_OPER->texto());
        const std::optional<QDate> deposito = texto::lerDataBrasil(MSKDTDEPOSITO->texto());
        // A title without a clearing date of its own shows none: the labels would
        // otherwise keep the previous title's, and the bordero row stores them.
        const auto semCompensacao = [this] {
            for (QLabel *l : {LBLDiasComp, LBLDiasPagto, LBLDT_COMPENSACAO})
                l->clear();
        };
        if (!operacao || !deposito) {
            // Nothing to count from: no days, no price over them.
            MSKDTDEPOSITO->setText(kDataVazia);
            LBLDIAS->clear();
            mDIAS_CORRIDOS.reset();
            semCompensacao();
            return;
        }
        const db::ContagemDeposito c = db::contarDiasDeposito(*operacao, *deposito, db::leitorCalendario());
        for (const QString &m : c.mensagens)
            ui::MSG(m, QString(), this);
        mDIAS_CORRIDOS = c.diasCorridos;
        LBLDIAS->setText(QString::number(c.dias));
        MSKDTDEPOSITO->setText(texto::FORMATAR_DATA(c.deposito));
        if (c.diasCorridos >= 0)
            calcularCompensacao();
        else
            semCompensacao();
    });
}

// A cheque's clearing date, by its face value, from the deposit date.
void FINANCEIRO_FRMCAMBIO::calcularCompensacao()
{
    if (LBLOPER_TROCA != u"CHEQUE") {
        for (QLabel *l : {LBLDiasComp, LBLDiasPagto, LBLDT_COMPENSACAO})
            l->clear();
        return;
    }
    const std::optional<QDate> operacao = texto::lerDataBrasil(MSKDT_OPER->texto());
    const std::optional<QDate> deposito = texto::lerDataBrasil(MSKDTDEPOSITO->texto());
    if (!operacao || !deposito)
        return;
    const texto::Dinheiro valor = dinheiro(TXTvFaceFatura).paraDinheiro(Arredondamento::MetadeParaCima);
    const db::DataCompensacao c =
        db::calcularCompensacao(*deposito, valor, db::lerParametrosCompensacao(), db::leitorCalendario());
    for (const QString &m : c.mensagens)
        ui::MSG(m, QString(), this);
    LBLDiasComp->setText(QString::number(c.prazo));
    LBLDiasPagto->setText(QString::number(operacao->daysTo(c.data)));
    LBLDT_COMPENSACAO->setText(texto::FORMATAR_DATA(c.data));
}

cambio::EntradaTitulo FINANCEIRO_FRMCAMBIO::entradaTitulo() const
{
    cambio::EntradaTitulo e;
    // The face and the purchase at the cent, as the bordero stores them: a third
    // decimal typed would price the title on a value it never keeps.
    if (!lido(TXTvFaceFatura).isEmpty())
        e.face = dinheiro(TXTvFaceFatura);
    e.compra = dinheiro(TXTvCompraFatura);
    e.taxaJuros = numero(TXTTxJr);
    e.tipoJuros = cambio::tipoJurosDoTexto(CMBTIPO_JUROS->currentText());
    e.dias = mDIAS_CORRIDOS.value_or(0);
    e.taxaServico = numero(TXTTxServ);
    e.pIOF = numero(TXTpIOF);
    e.pISS = numero(TXTpISS);
    e.despesaServico = dinheiro(TXTvDespServFatura);
    e.outrasDespesas = dinheiro(TXTvOutrasDespesaFatura);
    return e;
}

void FINANCEIRO_FRMCAMBIO::mostrarTitulo(const cambio::ValoresTitulo &v, bool porTaxa)
{
    taxasDoPreco_ = TaxasDoPreco{TXTTxJr->text(), TXTTxServ->text(), TXTpIOF->text(), TXTpISS->text()};
    if (!lido(TXTvFaceFatura).isEmpty())
        LBLvFace->setText(TXTvFaceFatura->text());
    if (porTaxa) {
        if (v.taxaOperacaoEscrita)
            LBLTxJr_Oper->setText(v.taxaOperacaoTexto);
        LBLjrOper->setText(formatarOuVazio(v.taxaPeriodo, 8));
    } else {
        LBLTxJr_Oper->setText(formatarOuVazio(v.taxaPeriodo, 8));
        LBLjrOper->setText(formatarOuVazio(v.taxaPeriodo, 8));
    }
    TXTvCompraFatura->setText(v.compra.formatar(2));
    TXTvAdValorFATURA->setText(v.adValorem.formatar(2));
    mostrarValores({{LBLvJurosFatura, v.juros},
                    {LBLvTARIFAFATURA, v.tarifa},
                    {LBLvIOFFatura, v.iof},
                    {LBLvISSFATURA, v.iss},
                    {LBLvIMPOSTOSFATURA, v.impostos},
                    {LBLvFATURIZACAOFATURA, v.faturizacao},
                    {LBLvLiquidoFatura, v.liquido}});
}

void FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_TITULO()
{
    guardar(QStringLiteral("F-0248-05004"), QStringLiteral("MOSTRAR_VALOR"),
            [this] { mostrarTitulo(cambio::precoPorTaxa(entradaTitulo()), true); });
}

void FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_COMPRA()
{
    guardar(QStringLiteral("F-0248-05004"), QStringLiteral("MOSTRAR_VALOR"),
            [this] { mostrarTitulo(cambio::precoPorCompra(entradaTitulo()), false); });
}

void FINANCEIRO_FRMCAMBIO::MOSTRAR_VALOR_OPERACAO()
{
    guardar(QStringLiteral("F-0248-05004"), QStringLiteral("MOSTRAR_VALOR"), [this] {
        cambio::EntradaOperacao e;
        e.face = dinheiro(LBLvFace);
        e.compra = dinheiro(LBLvCompra);
        e.adValorem = dinheiro(LBLvADValor);
        e.iss = dinheiro(LBLvISS);
        e.iof = dinheiro(LBLvIOF);
        e.despesaServico = dinheiro(TXTvDespServ);
        e.outrasDespesas = dinheiro(TXTvOutrasDespesa);
        // The settlement at the cent too, so the balance shown is the one taken off.
        e.credito = dinheiro(TXTvAcerto_Credito);
        e.debito = dinheiro(TXTvAcerto_Debito);
        const cambio::ValoresOperacao v = cambio::totaisOperacao(e);
        mostrarValores({{LBLvADValor, e.adValorem},
                        {LBLvISS, e.iss},
                        {LBLvIOF, e.iof},
                        {LBLvIMPOSTOS, v.impostos},
                        {LBLvTARIFA, v.tarifa},
                        {LBLvAcerto, v.acerto},
                        {LBLvFATURIZACAO, v.faturizacao},
                        {LBLvLiqOperacao, v.liquidoOperacao},
                        {LBLvLIQUIDO, v.liquido},
                        {LBLvReceita, v.liquido},
                        {LBLvTotDescOper, v.totalDesconto}});
        LBLpDescOper->setText(formatarOuVazio(v.percentualDesconto, 2));
    });
}

} // namespace arv::lancamentos
