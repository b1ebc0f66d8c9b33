// The statement: the checks before a search, the period the date block asks for,
// the search itself and the movement list it fills, coloured by settlement kind.

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/treasury/current_account/ctacorrente_comum.h"
#include "parties/painel_parte.h"

#include <QColor>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <vector>

namespace arv::tesouraria {

using namespace ctacorrente;

namespace {

// Row colours of the movement list by settlement kind.
QColor corDoTipo(const QString &tipo)
{
    if (tipo == u"RECEITA")
        return QColor(0, 255, 0);
    if (tipo == u"DESPESA")
        return QColor(255, 255, 128);
    if (tipo == u"TRANSFERENCIA")
        return QColor(255, 128, 0);
    return QColor(255, 192, 192);
}

// The rows of the movement list as the grid shows them, column 0 to 12.
QStringList celulasMovimento(const MovimentoListado &m)
{
    return {QString::number(m.NR_MOVE),
            textoData(m.DT_MOVE),
            textoCampo(m.LANCAMENTO),
            textoDinheiro(m.valor()),
            QString(),
            QString(),
            textoCampo(m.DOCUMENTO),
            textoCampo(m.OBSERVACAO),
            textoCampo(m.OPERACAO_FINANCEIRA),
            textoCampo(m.nSAQUE),
            textoCampo(m.nDEPO),
            textoCampo(m.TIPO_BAIXA),
            textoCampo(m.nBAIXA)};
}

// A code or number the screen holds as text; none when it is no number above zero.
std::optional<qint32> codigo(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok && v > 0 ? std::optional<qint32>(v) : std::nullopt;
}

std::optional<QDate> dataDa(const ui::CaixaMascara *c)
{
    return c->vazia() ? std::nullopt : texto::lerDataBrasil(c->texto());
}

// The filters of the "Pesquisar" and "+Detalhes" pages narrow the list as the
// date and the operation do: a filter the screen offers and the list ignored would
// show movements the user asked to leave out.
void filtrosDasPaginas(const FINANCEIRO_FRMCTACORRENTE &t, FiltroMovimentos &f)
{
    // A number box takes digits only, but a pasted text may be no number: it is
    // no movement's number, so nothing matches, rather than the box being ignored.
    const auto numero = [&f](const QLineEdit *caixa) -> std::optional<qint32> {
        const QString t = caixa->text().trimmed();
        if (t.isEmpty())
            return std::nullopt;
        bool ok = false;
        const qint32 v = t.toInt(&ok);
        if (!ok)
            f.numeroIlegivel = true;
        return ok ? std::optional<qint32>(v) : std::nullopt;
    };
    f.IDtMOVE = codigo(t.LBLIDtMove);
    f.NR_MOVE = numero(t.TXTNR_MOVE);
    // A kind's sub-frame keeps its choices, hidden, when another kind is chosen or
    // the kind is given up: only the sub-frame on show narrows the list.
    if (f.IDtMOVE && *f.IDtMOVE == 1) {
        f.IDeDEPO = codigo(t.LBLIDeDEPO);
        f.IDtDEPO = codigo(t.LBLIDtDEPO);
        f.nDEPO = numero(t.TXTNR_DEPO);
    }
    if (f.IDtMOVE && *f.IDtMOVE == 2) {
        f.IDeSAQUE = codigo(t.LBLIDeSAQUE);
        f.IDtSAQUE = codigo(t.LBLIDtSAQUE);
        f.nSAQUE = numero(t.TXTNR_SAQUE);
    }
    f.documento = t.TXTDOCUMENTO->text().trimmed();
    f.dataMovimento = dataDa(t.MSKDT_PAGO);
    if (!t.TXTvPago->text().trimmed().isEmpty()) {
        f.valor = texto::Dinheiro::doBrasil(t.TXTvPago->text().trimmed());
        f.valorIlegivel = !f.valor;
    }
    f.IDtOPCX = codigo(t.LBLIDtOPCX);
    f.NR_OPCX = numero(t.TXTNR_OPCX);
    // The settlement's type, number and date are on show under the settlement
    // control only; with no kind chosen, or another, they narrow nothing unseen.
    if (f.IDtOPCX && *f.IDtOPCX == kOperacaoControleBaixa) {
        f.IDtBX = codigo(t.LBLIDtBX);
        f.nBAIXA = numero(t.TXTnBAIXA);
        f.dataBaixa = dataDa(t.MSKDT_BAIXA);
    }
    // The party chosen in the party filter, not the account's holder.
    f.CRS = codigo(t.PAINEL->parte.CRS);
    f.IDtRS = f.CRS ? codigo(t.PAINEL->parte.IDtRS) : std::nullopt;
    f.nrNota = numero(t.TXTNR_NFFAT);
    f.modeloNota = f.nrNota ? codigo(t.LBLmDFat) : std::nullopt;
    f.dataNota = dataDa(t.MSKDT_NFFAT);
    f.ordemCompra = t.TXTOC->text().trimmed();
    f.ordemPorNumero = t.OPTNR_OC->isChecked();
    f.ladoTitulo = t.OPTNFDUPLICATA->isChecked() ? LadoTitulo::Duplicatas
                 : t.OPTNFFATURA->isChecked()    ? LadoTitulo::Faturas
                                                 : LadoTitulo::Ambos;
    f.nrTitulo = numero(t.TXTNR_DUPLFAT);
    f.emissaoTitulo = dataDa(t.MSKDT_EM);
}

} // namespace

// ---- Validation and search ---------------------------------------------------------------

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCTACORRENTE::CONSISTE()
{
    const QString tipo = CMBDATA->currentText();
    if (tipo == u"DIA/MES/ANO") {
        if (MSKDATA->vazia())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O DIA /MES/ANO"), MSKDATA, QString()};
        if (!ui::CONSISTIR_DATA(MSKDATA->texto()))
            return ui::Inconsistencia::jaMostrada(MSKDATA);
        return std::nullopt;
    }
    if (tipo == u"MES/ANO") {
        if (MSKDATA->vazia())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O MES/ANO"), MSKDATA, QString()};
        if (!ui::CONSISTIR_MES_ANO(MSKDATA->texto()))
            return ui::Inconsistencia::jaMostrada(MSKDATA);
        return std::nullopt;
    }
    if (tipo == u"ANO") {
        if (MSKDATA->vazia())
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O ANO"), MSKDATA, QString()};
        return std::nullopt;
    }
    if (tipo == u"PERIODO") {
        const bool semInicio = MSKDATAINICIO->vazia();
        const bool semFim = MSKDATAFIM->vazia();
        if (semInicio && semFim) {
            // Both are told, one after the other.
            ui::MSG(QStringLiteral("FAVOR INFORMAR O INICIO DO PERIODO"), QString(), this);
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O FIM DO PERIODO"), MSKDATAFIM, QString()};
        }
        if (semInicio)
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O INICIO DO PERIODO"), MSKDATAINICIO, QString()};
        if (semFim)
            return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O FIM DO PERIODO"), MSKDATAFIM, QString()};
        for (ui::CaixaMascara *c : {MSKDATAINICIO, MSKDATAFIM})
            if (!ui::CONSISTIR_DATA(c->texto()))
                return ui::Inconsistencia::jaMostrada(c);
        return std::nullopt;
    }
    // Without a date kind one parameter is enough.
    if (!LBLCRS.isEmpty() || !TXTNR_NFFAT->text().isEmpty() || !MSKDT_PAGO->vazia() || !LBLOPFI.isEmpty()
        || !TXTVALOR->text().isEmpty())
        return std::nullopt;
    return ui::Inconsistencia{
        QStringLiteral("E NECESSARIO INFORMAR UM PARAMETRO DE PESQUISA ,PARA DAR INICIO A BUSCA."), nullptr, QString()};
}

std::optional<PeriodoMovimento> FINANCEIRO_FRMCTACORRENTE::periodoDaPesquisa() const
{
    // The date filter counts in the steps that offer it.
    if (!passoDeExtrato())
        return std::nullopt;
    const QString tipo = CMBDATA->currentText();
    if (tipo == u"DIA/MES/ANO") {
        if (const auto d = texto::lerDataBrasil(MSKDATA->texto()))
            return PeriodoMovimento{*d, *d};
    } else if (tipo == u"MES/ANO") {
        const QString t = MSKDATA->texto();
        const QDate primeiro(t.mid(3, 4).toInt(), t.left(2).toInt(), 1);
        if (primeiro.isValid())
            return PeriodoMovimento{primeiro, primeiro.addMonths(1).addDays(-1)};
    } else if (tipo == u"PERIODO") {
        const auto inicio = texto::lerDataBrasil(MSKDATAINICIO->texto());
        const auto fim = texto::lerDataBrasil(MSKDATAFIM->texto());
        if (inicio && fim)
            return PeriodoMovimento{*inicio, *fim};
    }
    return std::nullopt;
}

void FINANCEIRO_FRMCTACORRENTE::BTPESQUISAR_Click()
{
    if (!consistir())
        return;
    ui::lembrarFiltrosDaPesquisa(this);
    LBLHORA_PESQUISA->setText(LBLHORA->text());
    guarda("F-0052-00043", "CARREGAR_GRIDCONTA_CORRENTE", [this] { CARREGAR_GRIDCONTA_CORRENTE(); });
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
}

void FINANCEIRO_FRMCTACORRENTE::ATUALIZAR_PESQUISA()
{
    BTPESQUISAR->show();
    BTIMPRIMIR->hide();
    BTEXCEL->hide();
    TABGERAL->setTabVisible(Extrato, false);
}

// ---- The movement list ---------------------------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::AJUSTAR_GRIDCONTA_CORRENTE()
{
    using A = ui::Grade::Alinhamento;
    BTIMPRIMIR->hide();
    static const ui::Grade::Cabecalho colunas[] = {
        {u"NR NOVE", 1200, A::EsquerdaCentro},   {u"DATA", 1300, A::CentroCentro},
        {u"LANÇAMENTO", 5000, A::Geral},         {u"VALOR", 1500, A::EsquerdaCentro},
        {u"NR.CHEQUE", 1700, A::Geral},          {u"BANCO", 2300, A::Geral},
        {u"DOCUMENTO", 3000, A::EsquerdaCentro}, {u"OBSERVAÇÃO", 4000, A::Geral},
        {u"OPERAÇÃO FINANCEIRA", 2500, A::EsquerdaCentro}, {u"nSaque", 1000, A::CentroCentro},
        {u"nDepo", 1000, A::CentroCentro},       {u"TIPO BAIXA", 1500, A::EsquerdaCentro},
        {u"nBaixa", 1200, A::EsquerdaCentro}};
    GRIDDADOS->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMCTACORRENTE::CARREGAR_GRIDCONTA_CORRENTE()
{
    guarda("F-0052-00044", "AJUSTAR_GRIDCONTA_CORRENTE", [this] { AJUSTAR_GRIDCONTA_CORRENTE(); });
    // The movement picked belongs to the list it was picked from: beside another
    // list, or an empty one, its summary and detail button would name a row not shown.
    BTANULARSEL_Click();
    // Its settlement's page goes with it: left beside the new list, it would show as
    // the settlement picked a settlement no row of that list may carry.
    TABGERAL->setTabVisible(Baixa, false);
    FRABAIXA->hide();
    FiltroMovimentos f;
    // With no account chosen the list takes every account's movements.
    if (!LBLcCTA.isEmpty())
        f.cCTA = LBLcCTA.toInt();
    f.periodo = periodoDaPesquisa();
    if (!LBLOPFI.isEmpty())
        f.OPFI = LBLOPFI.toInt();
    const QString ordem = CMBORDENAR->currentText();
    // Those pages are offered in the detailed statement only; the steps without
    // the date block offer a day and an amount instead.
    if (PSE == passo::ExtratoDetalhado)
        filtrosDasPaginas(*this, f);
    if (!passoDeExtrato()) {
        f.dataMovimento = dataDa(MSKDT_MOVE);
        if (!TXTVALOR->text().trimmed().isEmpty()) {
            // A value with a third decimal is no movement's amount: nothing matches.
            f.valor = texto::Dinheiro::doBrasil(TXTVALOR->text().trimmed());
            f.valorIlegivel = !f.valor;
        }
    }
    f.ordem = ordem == u"Data de Emissão" ? OrdemMovimentos::DataEmissao
        : ordem == u"Data de Vencto"      ? OrdemMovimentos::Vencimento
        : ordem == u"Razão Social"        ? OrdemMovimentos::RazaoSocial
                                          : OrdemMovimentos::DataMovimento;
    periodoListado_ = f.periodo;
    movimentos_ = listarMovimentos(f);
    if (movimentos_.empty()) {
        // A day searched by Enter over a listed one keeps the page in view: the
        // earlier count and its export would stand beside the empty list.
        LBLITENSELECIONADOS->hide();
        BTEXCEL->hide();
        ui::MSG(kSemSelecao, QString(), this);
        return;
    }
    std::vector<QStringList> linhas;
    linhas.reserve(movimentos_.size());
    for (const MovimentoListado &m : movimentos_)
        linhas.push_back(celulasMovimento(m));
    GRIDDADOS->adicionarLinhas(linhas);
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(static_cast<qint64>(movimentos_.size())));
    LBLITENSELECIONADOS->show();
    TABGERAL->setTabVisible(Extrato, true);
    TABGERAL->setCurrentIndex(Extrato);
    FRARESULTADO->show();
    BTIMPRIMIR->show();
    BTEXCEL->show();
    BTPESQUISAR->hide();
    for (int r = 1; r <= GRIDDADOS->linhasDados(); ++r)
        GRIDDADOS->definirCorLinha(r, corDoTipo(GRIDDADOS->texto(r, 11)));
}

void FINANCEIRO_FRMCTACORRENTE::GRIDDADOS_Click()
{
    const int r = GRIDDADOS->linhaAtual();
    if (r < 1)
        return;
    LBLnBAIXA->setText(GRIDDADOS->texto(r, 12));
    LBLTIPO_BAIXA->setText(GRIDDADOS->texto(r, 11));
    FRABAIXASEL->show();
    LBLDETALHESELBAIXA->setText(GRIDDADOS->texto(r, 0) + QStringLiteral(" Lancto .:") + GRIDDADOS->texto(r, 1)
                                + QStringLiteral("-Data") + GRIDDADOS->texto(r, 2) + QStringLiteral("-Valor ")
                                + GRIDDADOS->texto(r, 3));
    // Only a movement with a settlement has one to show.
    BTDETALHAR->setEnabled(!LBLnBAIXA->text().isEmpty());
}

} // namespace arv::tesouraria
