// The exchange screen's bordero: staging and removing titles, the bordero list
// with the operation's totals, the payable's titles, and the revenue handed to
// the posting screen and back.

#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "core/db/conexao.h"
#include "core/db/falha_passo.h"
#include "core/ui/falha_passo_tela.h"
#include "core/db/leitura.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/text/datas.h"
#include "core/text/decimal.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/postings/exchange/cambio_bordero.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
#include "finance/postings/exchange/cambio_tela_valores.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <limits>

namespace arv::lancamentos {

using namespace cambio_tela;
using namespace cambio_tela::valores;
using texto::Decimal;

namespace {

using A = ui::Grade::Alinhamento;

// The bordero list's 40 columns: the bordero number and the quotation centred,
// every other column on the left.
constexpr std::array<ui::Grade::Cabecalho, 40> kColunasBordero{{
    {u"NR BORDERO", 1200, A::CentroCentro}, {u"FATURA", 900}, {u"VENCTO", 1200}, {u"VL.FATURA", 1500},
    {u"VALOR FACE", 2000}, {u"DIAS_DEPO", 1000}, {u"TxJuros %", 1000}, {u"Jr.Oper %", 1000}, {u"Vl.JUROS", 2000},
    {u"Vl.COMPRA", 2000}, {u"TxServ %", 1000}, {u"Vl.ADVALOREM", 2000}, {u"DespesaServ", 2000},
    {u"Outras Despesa", 2000}, {u"pISS %", 1000}, {u"VALOR ISS", 2000}, {u"pIOF %", 1000}, {u"VALOR IOF", 2000},
    {u"Vl.LIQUIDO", 2000}, {u"SACADO DEVEDOR", 5000}, {u"NR NFFATURA", 1500}, {u"DT NFFATURA", 1500}, {u"NR DF", 1500},
    {u"DT DF", 1500}, {u"TIPO COBRANÇA", 2000}, {u"FORMA COBRANÇA", 2000}, {u"COBRANCA", 2000},
    {u"MOEDA ORIGINAL", 1800}, {u"CFMO", 800, A::CentroCentro}, {u"NR RECEITA", 1200}, {u"PARCELA", 1000},
    {u"Nr do Titulo", 1300}, {u"Especie Titulo", 2500}, {u"VALOR TARIFA", 2000}, {u"VALOR IMPOSTO", 2000},
    {u"Vl.Faturização", 2000}, {u"TOT.Desconto", 2000}, {u"DIAS COMP", 2000}, {u"DIAS PAG", 2000}, {u"STATUS", 10000},
}};

constexpr std::array<ui::Grade::Cabecalho, 8> kColunasDebito{{
    {u"ITEM", 500},
    {u"SACADO", 4000},
    {u"EMISSÃO", 1200},
    {u"VALOR DESPESA", 1500},
    {u"VENCTO", 1200, A::CentroCentro},
    {u"DOCUMENTO", 2000, A::CentroCentro},
    {u"NR BORDERO", 1500},
    {u"SACADOR", 1500},
}};

constexpr std::array<ui::Grade::Cabecalho, 9> kColunasCredito{{
    {u"NR FATURA", 1000},
    {u"PARCELA", 1000},
    {u"EMISSÃO", 1200},
    {u"VALOR FATURA", 1500},
    {u"VENCTO", 1200, A::CentroCentro},
    {u"DOCUMENTO", 2000, A::CentroCentro},
    {u"TIPO OPERAÇÃO", 3500},
    {u"FORMA OPERAÇÃO", 3500},
    {u"OPERAÇÃO FINANCEIRA", 3500},
}};

constexpr std::array<ui::Grade::Cabecalho, 14> kColunasDuplicata{{
    {u"DUPLICATA", 1000, A::CentroCentro},
    {u"PARCELA", 900},
    {u"RAZAO SOCIAL", 5000},
    {u"VENCTO", 1200},
    {u"VL.DUPLICATAMO", 1500},
    {u"MOEDA ORIGINAL", 1800},
    {u"CFMO", 800, A::CentroCentro},
    {u"VL.DUPLICATA", 1500},
    {u"NF.FATURA", 2500},
    {u"TIPO PAGAMENTO", 2000},
    {u"FORMA PAGAMENTO", 2000},
    {u"PAGAMENTO", 2000},
    {u"DOCUMENTO", 4000},
    {u"STATUS", 10000},
}};

// The payable's fiscal document, else its invoice note by model, else nothing.
QString notaDaDespesa(const db::Linha &l)
{
    // Returns a QString: the string builder would refer to the cells' temporaries.
    const auto nota = [&](const QString &prefixo, QStringView numero, QStringView data) -> QString {
        return prefixo + celulaNumero(l.campo(numero)) + QStringLiteral(" - ") + celulaData(l.campo(data));
    };
    if (!l.nulo(u"NR_DF"))
        return nota(QStringLiteral("NFe- "), u"NR_DF", u"DT_DF");
    if (l.nulo(u"NR_NFFat"))
        return {};
    const QString modelo = l.texto(u"mDFat");
    return nota(modelo == u"1" ? QStringLiteral("NFe- ") : modelo == u"2" ? QStringLiteral("NFSe- ") : QStringLiteral("NF- "),
                u"NR_NFFat", u"DT_NFFat");
}

QString celula(const db::Linha &l, QStringView coluna)
{
    return l.texto(coluna);
}

// The title's fiscal note number; "-P" marks a title handed over for other than
// its invoice's value, a missing value included.
QString numeroDoTitulo(const db::Linha &l)
{
    const db::Campo &nota = l.campo(u"NR_NFFat");
    if (!nota)
        return {};
    const std::optional<texto::Dinheiro> face = l.dinheiro(u"vFACE"), fatura = l.dinheiro(u"vFATURA");
    const bool parcial = !face || !fatura || *face != *fatura;
    return celulaNumero(nota) + (parcial ? QStringLiteral("-P") : QString());
}

// The bordero row of the list from a work or stored bordero row.
QStringList linhaBordero(const db::Linha &l)
{
    const auto m = [&](QStringView c) { return celulaDinheiro(l.campo(c)); };
    const auto d = [&](QStringView c) { return celulaData(l.campo(c)); };
    return {
        celulaNumero(l.campo(u"nBordero")), celulaNumero(l.campo(u"NR_FATURA")), d(u"VCTO_FATURA"), m(u"vFATURA"),
        m(u"vFACE"), celula(l, u"Dias_Dep"), m(u"TxJr"), m(u"JrOper"), m(u"vJUROS"), m(u"vCOMPRA"), m(u"TxServ"),
        m(u"vADValor"), m(u"vDespServ"), m(u"vOutros"), m(u"pISS"), m(u"vISS"), m(u"pIOF"), m(u"vIOF"),
        m(u"vLIQUIDO"), celula(l, u"SACADO"), celulaNumero(l.campo(u"NR_NFFat")), d(u"DT_NFFat"), QString(),
        QString(), celula(l, u"TIPO_OPFI"), celula(l, u"FORMA_OPFI"), celula(l, u"OPERACAO_FINANCEIRA"),
        celula(l, u"MOEDA_ORIGINAL"), ui::formato::taxa3(l.campo(u"INDICE")), celula(l, u"NR_RECEITA"),
        celula(l, u"NR_PAR"), numeroDoTitulo(l), celula(l, u"Especie_Titulo"), m(u"vTARIFA"), m(u"vImpostos"),
        m(u"vFaturizacao"), m(u"vTotDescOper"), celula(l, u"dias_Comp"), celula(l, u"dias_Pagto"), celula(l, u"STATUS"),
    };
}

// Fills a list from rows; one row past the limit only tells the user the limit.
void preencherLimitado(ui::Grade *g, const std::vector<QStringList> &linhas, int limite)
{
    g->adicionarLinhasLimitado(linhas, limite);
}

} // namespace

void FINANCEIRO_FRMCAMBIO::ligarBordero()
{
    auto clique = [this](QPushButton *b, const char *tag, const char *nome, std::function<void()> acao) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        connect(b, &QPushButton::clicked, this, [this, t, n, acao] { guardar(t, n, acao); });
    };
    clique(BTADICIONAR, "F-0430-00001", "BTCANCELASEL_Click", [this] { BTADICIONAR_Click(); });
    clique(BTDESMARCAR, "F-0430-00001", "BTDESMARCAR_Click", [this] { BTDESMARCAR_Click(); });
    clique(BTADRECEITA, "F-0430-00001", "BTCANCELASEL_Click", [this] { BTADRECEITA_Click(); });
    clique(BTENCERRAR, "F-0430-00012", "BTENCERRARPEDIDO_Click", [this] { BTENCERRAR_Click(); });
    clique(BtAbortar, "F-0430-00102", "BtAbortar_Click", [this] { BtAbortar_Click(); });
    clique(BTIMPRIMIR, "Y-0454-00048", "BTREIMPRIMIR_Click", [this] { BTIMPRIMIR_Click(); });
    clique(BTESTORNAR, "F-0233-00044", "BTESTORNAR_Click", [this] { BTESTORNAR_Click(); });
    connect(CMBJUSTIFICATIVA, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("Y-0454-00046"), QStringLiteral("CMBJUSTIFICATIVA_Click"),
                [this] { CMBJUSTIFICATIVA_Click(); });
    });
    connect(CHKESTORNO, &QCheckBox::toggled, this, [this](bool marcado) { BTESTORNAR->setVisible(marcado); });
    connect(GRIDFATURA, &arv::ui::Grade::cellClicked, this, [this](int r, int) {
        // No tag of its own: trapped untagged.
        guardar(QString(), QStringLiteral("GRIDFATURA_Click"), [this, r] { GRIDFATURA_Click(r + 1); });
    });
}

void FINANCEIRO_FRMCAMBIO::CARREGAR_GRIDBORDERO()
{
    guardar(QStringLiteral("F-0248-00833"), QStringLiteral("CARREGAR_GRIDFATURA"), [this] { carregarBordero(); });
}

void FINANCEIRO_FRMCAMBIO::carregarBordero()
{
    // The layout fails under its own tag and name.
    guardar(QStringLiteral("F-0248-00832"), QStringLiteral("AJUSTAR_GRIDFATURA"),
            [this] { GRIDFATURA->montarDeNovo(kColunasBordero); });
    GRIDFATURA->show();
    notasDoBordero_.clear();
    borderoAlemDaLista_.clear();
    const bool gravado = LBLPROCESSO == modo::SEL;
    const std::optional<qint64> chave = db::chaveNumerica(gravado ? LBLnCambio : LBLnTroca);
    std::vector<QStringList> linhas;
    Totais t;
    std::vector<cambio::TituloBordero> titulos;
    if (chave) {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        // Every title, also those past the list's limit: the totals, the count and the
        // statistics are the whole bordero's, which is what the closing stores.
        const int todos = std::numeric_limits<int>::max() - 1;
        const db::Resultado r =
            gravado ? cambio::lerBorderoGravado(c, *chave, todos) : cambio::lerBorderoTrabalho(c, *chave, todos);
        for (const db::Linha &l : r) {
            t.somar(l);
            titulos.push_back(cambio::tituloDaLinha(l));
            const int n = static_cast<int>(titulos.size());
            if (n <= cambio::LIMITE_BORDERO)
                notasDoBordero_.push_back(l.nulo(u"NR_NFFat") ? std::nullopt : db::chaveNumerica(l.texto(u"NR_NFFat")));
            // One row past the limit only tells the list the limit.
            if (n <= cambio::LIMITE_BORDERO + 1)
                linhas.push_back(linhaBordero(l));
            if (n > cambio::LIMITE_BORDERO)
                borderoAlemDaLista_.push_back(n == cambio::LIMITE_BORDERO + 1 ? linhas.back() : linhaBordero(l));
        }
    }
    if (linhas.empty()) {
        ui::mostrarAviso(db::Aviso{QStringLiteral("Não Ocorreu Seleção de registros !"),
                                   QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                   db::Aviso::Icone::Informacao},
                         this);
        // A stored operation keeps what it shows. The bordero being built has no
        // title left: its totals follow it down to nothing, and nothing closes.
        if (gravado)
            return;
    }
    preencherLimitado(GRIDFATURA, linhas, cambio::LIMITE_BORDERO);
    // Nine digits, and the title's number with its note, do not fit the widths
    // of the old program's narrower font.
    GRIDFATURA->alargarAoConteudo({0, 1, 31});
    // Past the limit the list shows the first titles only; what follows is told
    // for the whole bordero.
    const int quantidade = static_cast<int>(titulos.size());
    if (!gravado) {
        LBLvFace->setText(t.face.formatar());
        LBLvCompra->setText(t.compra.formatar());
        LBLvADValor->setText(t.adValorem.formatar());
        TXTvDespServ->setText(t.despesaServico.formatar());
        TXTvOutrasDespesa->setText(t.outras.formatar());
        LBLvISS->setText(t.iss.formatar());
        LBLvIOF->setText(t.iof.formatar());
        LBLvLiqOperacao->setText(t.liquido.formatar());
        LBLvLIQUIDO->setText(t.liquido.formatar());
        LBLvFATURIZACAO->setText(t.faturizacao.formatar());
        LBLvIMPOSTOS->setText(t.impostos.formatar());
        LBLvTARIFA->setText(t.tarifa.formatar());
        LBLvTotJr_Oper->setText(t.juros.formatar());
        LBLvTotDescOper->setText(t.desconto.formatar());
        LBLvAcerto->setText(QStringLiteral("0,00"));
        // The statistics of the operation being built, as the closing will store them.
        mostrarEstatisticas(cambio::estatisticasBordero(titulos));
        LBLQtde_Titulo->setText(QString::number(quantidade));
        mostrarAba(aba::RESULTADO, true);
        FRALIMITES->show();
        // An operation closes only with titles.
        BtConcluir->setVisible(quantidade > 0);
        TABGERAL->setCurrentIndex(aba::RESULTADO);
    }
    // Beside the list in every mode: its count, purchase total and invoice total.
    LBLITENSELECIONADOS_SEL->setText(ui::Grade::textoContagem(quantidade));
    LBLITENSELECIONADOS_SEL->show();
    LBLvTOTsel_COMPRA->setText(LBLvCompra->text());
    LBLvTOTsel_FATURA->setText(t.fatura.formatar());
    mostrarAba(aba::TITULOS_SEL, true);
    FRATITULO_SEL->show();
}

void FINANCEIRO_FRMCAMBIO::CARREGAR_GRIDDEBITO()
{
    guardar(QStringLiteral("F-0430-00036"), QStringLiteral("CARREGAR_GRIDDEBITO"), [this] { carregarDebitos(); });
}

void FINANCEIRO_FRMCAMBIO::carregarDebitos()
{
    GridDebito->montarDeNovo(kColunasDebito);
    GridDebito->show();
    const std::optional<qint64> troca = db::chaveNumerica(LBLnTroca);
    if (!troca)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<QStringList> linhas;
    int item = 0;
    // Every title of the bordero: this list has no limit.
    for (const db::Linha &l : cambio::lerBorderoTrabalho(c, *troca, std::numeric_limits<int>::max() - 1)) {
        const std::optional<texto::Dinheiro> fatura = l.dinheiro(u"vFATURA");
        const std::optional<texto::Dinheiro> face = l.dinheiro(u"vFACE");
        QString documento = l.texto(u"NR_NFFat");
        if (!fatura || !face || *fatura != *face)
            documento += QStringLiteral("P");
        linhas.push_back({QString::number(++item), l.texto(u"SACADO"), celulaData(l.campo(u"DT_EM")),
                          celulaDinheiro(l.campo(u"vFACE")), celulaData(l.campo(u"DT_VCTO")), documento,
                          l.texto(u"nBordero"), CMBRAZAO_SOCIAL->currentText()});
    }
    GridDebito->adicionarLinhas(linhas);
}

void FINANCEIRO_FRMCAMBIO::CARREGAR_GRIDCREDITO()
{
    guardar(QStringLiteral("F-0430-00036"), QStringLiteral("CARREGAR_GRIDCREDITO"), [this] { carregarCreditos(); });
}

void FINANCEIRO_FRMCAMBIO::carregarCreditos()
{
    GRIDCREDITO->montarDeNovo(kColunasCredito);
    GRIDCREDITO->show();
    const std::optional<qint64> receita = db::chaveNumerica(LBLNR_RECEITA->text());
    if (!receita)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<QStringList> linhas;
    for (const db::Linha &l : cambio::lerFaturasReceita(c, *receita))
        linhas.push_back({l.texto(u"NR_FATURA"), l.texto(u"NR_PAR"), celulaData(l.campo(u"DT_EM")),
                          celulaDinheiro(l.campo(u"vFATURA")), celulaData(l.campo(u"DT_VCTO")), l.texto(u"DOCUMENTO"),
                          l.texto(u"TIPO_OPFI"), l.texto(u"FORMA_OPFI"), l.texto(u"OPERACAO_FINANCEIRA")});
    // The revenue's invoices all show: this list has no limit.
    GRIDCREDITO->adicionarLinhas(linhas);
}

void FINANCEIRO_FRMCAMBIO::CARREGAR_GRIDDUPLICATA()
{
    guardar(QStringLiteral("F-0247-00835"), QStringLiteral("CARREGAR_GRIDDUPLICATA"), [this] { carregarDuplicatas(); });
}

void FINANCEIRO_FRMCAMBIO::carregarDuplicatas()
{
    GRIDDADOS->montarDeNovo(kColunasDuplicata);
    const std::optional<qint64> despesa = db::chaveNumerica(LBLNR_DESPESA->text());
    if (!despesa)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    std::vector<QStringList> linhas;
    for (const db::Linha &l : cambio::lerDuplicatasDespesa(c, *despesa)) {
        linhas.push_back({celulaNumero(l.campo(u"NR_DUPLICATA")), l.texto(u"NR_PAR"), l.texto(u"RAZAO_SOCIAL"),
                          celulaData(l.campo(u"DT_VCTO")), celulaDinheiro(l.campo(u"vDUPLICATA")),
                          l.texto(u"MOEDA_ORIGINAL"), ui::formato::taxa3(l.campo(u"INDICE")),
                          celulaDinheiro(l.campo(u"vDUPLICATA")), notaDaDespesa(l), l.texto(u"TIPO_OPFI"),
                          l.texto(u"FORMA_OPFI"), l.texto(u"OPERACAO_FINANCEIRA"), l.texto(u"DOCUMENTO"),
                          l.texto(u"STATUS")});
    }
    // The list stops at its 2000th bill and says so when bills were left out (the
    // read takes one past the limit to know); exactly 2000 bills are all of them.
    const bool noLimite = static_cast<int>(linhas.size()) > cambio::LIMITE_DUPLICATAS;
    if (noLimite)
        linhas.resize(cambio::LIMITE_DUPLICATAS);
    GRIDDADOS->adicionarLinhas(linhas);
    if (noLimite)
        ui::Grade::avisarLimite(cambio::LIMITE_DUPLICATAS, this);
}

void FINANCEIRO_FRMCAMBIO::mostrarEstatisticas(const cambio::EstatisticasBordero &e)
{
    const auto numero = [](const std::optional<Decimal> &v) { return v ? v->formatar(2) : QString(); };
    const auto data = [](const std::optional<QDate> &d) { return d ? texto::FORMATAR_DATA(*d) : QString(); };
    LBLPrz_MEDIO->setText(numero(e.prazoMedio));
    LBLFLOAT_MEDIO->setText(numero(e.floatMedio));
    LBLFLOAT_FACE->setText(numero(e.floatFace));
    LBLFLOAT_COMP->setText(numero(e.floatCompra));
    LBLJUROS_MEDIO->setText(numero(e.jurosMedio));
    LBLMAIORVENC->setText(data(e.maiorVencimento));
    LBLMENORVENC->setText(data(e.menorVencimento));
}

db::Valor FINANCEIRO_FRMCAMBIO::codigoTipoJuros() const
{
    const std::optional<qint32> c = cambio::codigoTipoJuros(cambio::tipoJurosDoTexto(CMBTIPO_JUROS->currentText()));
    return c ? db::Valor(*c) : db::Valor::nulo();
}

// A title of the bordero under construction is shown for removal, also after an
// addition its checks refused. A stored operation keeps its titles (its reprint
// and reversal show them only), and so does an operation being concluded: its
// revenue is posted on this bordero.
void FINANCEIRO_FRMCAMBIO::GRIDFATURA_Click(int linha)
{
    if (linha < 1 || linha >= GRIDFATURA->linhas())
        return;
    if (LBLPROCESSO != modo::AD_FATURA && LBLPROCESSO != modo::AD_BORDERO && LBLPROCESSO != modo::REMOVER_BORDERO)
        return;
    LBLnBordero = QString::number(GRIDFATURA->texto(linha, 0).toLongLong());
    LBLNR_FATURA->setText(GRIDFATURA->texto(linha, 1));
    LBLNRPARCELA->setText(GRIDFATURA->texto(linha, 30));
    LBLDATA_VENCTO->setText(GRIDFATURA->texto(linha, 2));
    LBLvFATURA->setText(GRIDFATURA->texto(linha, 3));
    LBLvCAMBIO->setText(GRIDFATURA->texto(linha, 4));
    LBLTIPO_OPFI->setText(GRIDFATURA->texto(linha, 24));
    LBLFORMA_OPFI->setText(GRIDFATURA->texto(linha, 25));
    LBLOPERACAO_FINANCEIRA->setText(GRIDFATURA->texto(linha, 26));
    LBLSACADO->setText(GRIDFATURA->texto(linha, 19));
    LBLNR_NFFATURA->setText(GRIDFATURA->texto(linha, 20));
    notaDoTitulo_ = static_cast<size_t>(linha) <= notasDoBordero_.size()
                      ? notasDoBordero_[static_cast<size_t>(linha - 1)]
                      : std::nullopt;
    LBLDT_NFFATURA->setText(GRIDFATURA->texto(linha, 21));
    LBLNR_RECEITA_SEL->setText(GRIDFATURA->texto(linha, 29));
    TXTvFaceFatura->setText(LBLvCAMBIO->text());
    reiniciarEm(modo::REMOVER_BORDERO);
}

// The title shown in the detail, as its work row stores it.
void FINANCEIRO_FRMCAMBIO::BTADICIONAR_Click()
{
    LBLPROCESSO = modo::AD_BORDERO.toString();
    if (!consistir())
        return;
    const std::optional<qint64> fatura = db::chaveNumerica(LBLNR_FATURA->text());
    if (!fatura)
        return;
    // The title's own share of the operation's total discount: its interest, ad
    // valorem, fees and taxes, so that the list's sum is the operation's discount.
    const texto::Dinheiro desconto = dinheiroDe(LBLvJurosFatura->text())
                                   + dinheiroDe(semNegativo(TXTvAdValorFATURA->text()))
                                   + dinheiroDe(LBLvTARIFAFATURA->text()) + dinheiroDe(LBLvIMPOSTOSFATURA->text());
    // The rates the title's amounts were worked out at, not any typed since.
    const TaxasDoPreco taxas = taxasDoPreco_.value_or(
        TaxasDoPreco{TXTTxJr->text(), TXTTxServ->text(), TXTpIOF->text(), TXTpISS->text()});
    // Both rows carry one stamp, from one reading of the session's clock.
    const db::DataHoraBanco agora = db::dataHoraBanco();
    const cambio::Colunas cabecalho{
        {QStringLiteral("IDtTroca"), inteiro(LBLIDtTROCA)},
        {QStringLiteral("CRS"), inteiro(LBLcFACTOR)},
        {QStringLiteral("DT_OPER"), dataSql(MSKDT_OPER->texto())},
        {QStringLiteral("vFACE"), decimal(semNegativo(TXTvFaceFatura->text()))},
        {QStringLiteral("IDtTxJuros"), inteiro(LBLIDtTxJuros)},
        {QStringLiteral("TxJr_Oper"), decimal(LBLTxJr_Oper->text())},
        {QStringLiteral("vJUROS"), decimal(LBLvJurosFatura->text())},
        {QStringLiteral("vTarifa"), decimal(LBLvTARIFA->text())},
        {QStringLiteral("vADValor"), decimal(LBLvADValor->text())},
        {QStringLiteral("vDespServ"), decimalOuZero(semNegativo(TXTvDespServ->text()))},
        {QStringLiteral("vOutros"), decimalOuZero(semNegativo(TXTvOutrasDespesa->text()))},
        {QStringLiteral("vImposto"), decimalOuZero(LBLvIMPOSTOS->text())},
        {QStringLiteral("vIOF"), decimalOuZero(LBLvIOF->text())},
        {QStringLiteral("vISS"), decimalOuZero(LBLvISS->text())},
        {QStringLiteral("vFaturizacao"), decimalOuZero(LBLvFATURIZACAO->text())},
        {QStringLiteral("vLIQUIDO_Oper"), decimalOuZero(LBLvLiqOperacao->text())},
        {QStringLiteral("vAcerto"), decimalOuZero(LBLvAcerto->text())},
        {QStringLiteral("vLIQUIDO"), decimalOuZero(LBLvLIQUIDO->text())},
        {QStringLiteral("NR_RECEITA"), inteiro(LBLNR_RECEITA->text())},
        {QStringLiteral("NR_DESPESA"), inteiro(LBLNR_DESPESA->text())},
        // The statistics as their captions show them.
        {QStringLiteral("QTDE_TITULOS"), textoOuNulo(LBLQtde_Titulo->text())},
        {QStringLiteral("Prz_MEDIO"), textoOuNulo(LBLPrz_MEDIO->text())},
        {QStringLiteral("FLOAT_MEDIO"), textoOuNulo(LBLFLOAT_MEDIO->text())},
        {QStringLiteral("FLOAT_FACE"), textoOuNulo(LBLFLOAT_FACE->text())},
        {QStringLiteral("FLOAT_COMP"), textoOuNulo(LBLFLOAT_COMP->text())},
        {QStringLiteral("Juros_Medio"), decimal(LBLJUROS_MEDIO->text())},
        {QStringLiteral("MAIOR_VCTO"), dataSql(LBLMAIORVENC->text())},
        {QStringLiteral("MENOR_VCTO"), dataSql(LBLMENORVENC->text())},
        {QStringLiteral("CUS"), sessao().CUS != 0 ? db::Valor(sessao().CUS) : db::Valor::nulo()},
        {QStringLiteral("DT_EM"), db::Valor(agora.data)},
        {QStringLiteral("HR_EM"), db::Valor(agora.hora)},
        {QStringLiteral("SPS"), inteiro(LBLSPS_NEW)},
        {QStringLiteral("SIT_REG"), db::Valor(QStringLiteral("E"))},
    };
    const cambio::Colunas titulo{
        {QStringLiteral("vFATURA"), decimal(LBLvFATURA->text())},
        {QStringLiteral("DT_VCTO"), dataSql(MSKDTDEPOSITO->texto())},
        {QStringLiteral("SACADO"), textoOuNulo(LBLSACADO->text())},
        {QStringLiteral("vFACE"), decimal(semNegativo(TXTvFaceFatura->text()))},
        {QStringLiteral("Dias_Dep"), inteiro(LBLDIAS->text())},
        {QStringLiteral("dias_Pagto"), inteiro(LBLDiasPagto->text())},
        {QStringLiteral("dias_Comp"), inteiro(LBLDiasComp->text())},
        {QStringLiteral("TxJr"), decimal(semNegativo(taxas.juros))},
        {QStringLiteral("JrOper"), decimal(LBLjrOper->text())},
        {QStringLiteral("vJUROS"), decimal(LBLvJurosFatura->text())},
        {QStringLiteral("vCOMPRA"), decimal(semNegativo(TXTvCompraFatura->text()))},
        {QStringLiteral("vADValor"), decimal(semNegativo(TXTvAdValorFATURA->text()))},
        {QStringLiteral("TxServ"), decimal(semNegativo(taxas.servico))},
        {QStringLiteral("vDespServ"), decimal(semNegativo(TXTvDespServFatura->text()))},
        {QStringLiteral("vOutros"), decimal(semNegativo(TXTvOutrasDespesaFatura->text()))},
        {QStringLiteral("vTARIFA"), decimal(LBLvTARIFAFATURA->text())},
        {QStringLiteral("vIOF"), decimal(LBLvIOFFatura->text())},
        {QStringLiteral("pIOF"), decimal(semNegativo(taxas.iof))},
        {QStringLiteral("vISS"), decimal(LBLvISSFATURA->text())},
        {QStringLiteral("pISS"), decimal(semNegativo(taxas.iss))},
        {QStringLiteral("vImpostos"), decimal(LBLvIMPOSTOSFATURA->text())},
        {QStringLiteral("vFaturizacao"), decimal(LBLvFATURIZACAOFATURA->text())},
        {QStringLiteral("vAcerto"), decimal(LBLvAcerto->text())},
        {QStringLiteral("vLIQUIDO"), decimal(LBLvLiquidoFatura->text())},
        {QStringLiteral("vTotDescOper"), db::Valor(desconto.paraBanco())},
        {QStringLiteral("NR_NFFat"), notaDoTitulo_ ? db::Valor(*notaDoTitulo_) : db::Valor::nulo()},
        {QStringLiteral("DT_NFFat"), dataSql(LBLDT_NFFATURA->text())},
        {QStringLiteral("Especie_Titulo"), textoOuNulo(LBLOPER_TROCA)},
        {QStringLiteral("CUS"), sessao().CUS != 0 ? db::Valor(sessao().CUS) : db::Valor::nulo()},
        {QStringLiteral("DT_EM"), db::Valor(agora.data)},
        {QStringLiteral("HR_EM"), db::Valor(agora.hora)},
        {QStringLiteral("SPS"), inteiro(LBLSPS_NEW)},
        {QStringLiteral("SIT_REG"), db::Valor(QStringLiteral("E"))},
    };
    // The header and the title are written together; a failure of either writer is
    // logged under that writer's name, one before them under the first row's writer.
    const bool novo = LBLnTroca == u"Novo";
    guardar(QStringLiteral("F-0430-00004"), novo ? QStringLiteral("GRAVAR_FIN_CAMBIO") : QStringLiteral("GRAVAR_FIN_CAMBIO_BORDERO"),
            [&] {
                db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
                cambio::Encenacao e;
                try {
                    e = cambio::encenarTitulo(c, novo ? std::nullopt : db::chaveNumerica(LBLnTroca), cabecalho,
                                              *fatura, titulo);
                } catch (const db::FalhaDoPasso &f) {
                    ui::registrarFalhaDoPasso(*this, f);
                    return;
                }
                if (e.recusa) {
                    ui::mostrarAviso(*e.recusa, this);
                    LBLPROCESSO = modo::AD_FATURA.toString();
                    return;
                }
                LBLnTroca = QString::number(e.nTroca);
                LBLnTrocaTela->setText(LBLnTroca);
                LBLnBordero = QString::number(e.nBordero);
                CARREGAR_GRIDBORDERO();
                voltarAosTitulos();
            });
}

// The title shown leaves the work bordero of this screen's trade, and only while
// the bordero is being built.
void FINANCEIRO_FRMCAMBIO::BTDESMARCAR_Click()
{
    if (LBLPROCESSO != modo::REMOVER_BORDERO)
        return;
    const std::optional<qint64> troca = db::chaveNumerica(LBLnTroca);
    const std::optional<qint64> n = db::chaveNumerica(LBLnBordero);
    if (troca && n) {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        cambio::removerTitulo(c, *troca, *n);
    }
    mostrarBotoes();
    CARREGAR_GRIDBORDERO();
    voltarAosTitulos();
}

// After a title enters or leaves: back to the search, on the bordero's tab.
void FINANCEIRO_FRMCAMBIO::voltarAosTitulos()
{
    for (int a : {aba::PESQUISA, aba::FATURAS, aba::TITULOS_SEL, aba::OPERACAO})
        mostrarAba(a, true);
    FRAPESQUISA->show();
    FRARESULTADO->show();
    FRARESULTADO_SEL->hide();
    FRATITULO_SEL->show();
    FRAFACTORY->show();
    FRAFACTORY_PARAMETROS->show();
    TXTNR_NFFAT->clear();
    LBLRAZAOSOCIAL_Click();
    LBLPROCESSO = modo::AD_FATURA.toString();
    TABGERAL->setCurrentIndex(aba::TITULOS_SEL);
}

void FINANCEIRO_FRMCAMBIO::BTADRECEITA_Click()
{
    DadosCambio d;
    d.PRC = PRC.value_or(0);
    d.PSE = PSE.value_or(0);
    d.acao = CMBSEL->currentText();
    d.IDtRECEITA = QString();
    d.cFACTOR = LBLcFACTOR;
    d.razaoSocial = CMBRAZAO_SOCIAL->currentText();
    d.vReceita = dinheiroDe(LBLvReceita->text());
    d.dataOperacao = texto::lerDataBrasil(MSKDT_OPER->texto()).value_or(sessao().data);
    d.cMO = LBLcMO;
    d.CFMO = texto::Taxa::doBrasil(LBLCFMO->text()).value_or(texto::Taxa::deInteiro(1));
    d.moeda = LBLMOEDA_ORIGINAL->text();
    d.estatistica = {LBLCCSP, CMBCCSP->currentText(), LBLcCR, LBLNOME_RECCOD->text(),
                     LBLcCC, LBLCENTRO_CUSTO->text(), LBLCAR, LBLNOME_ARRECADACAO->text()};
    d.nTroca = LBLnTroca;
    // While the operation is new it has no number: the closing writes the revenue's origin.
    d.nCambio = LBLnCambio == u"Novo" ? QString() : LBLnCambio;
    abrirLancamento(sessao(), moedaPadrao_, AberturaLancamento::doCambio(d, this), this);
}

void FINANCEIRO_FRMCAMBIO::lancamentoConcluido(const QString &numeroLancamento)
{
    guardar(QStringLiteral("F-0430-00001"), QStringLiteral("CARREGAR_GRIDCREDITO"), [this, numeroLancamento] {
        LBLNR_RECEITA->setText(numeroLancamento);
        BTADRECEITA->hide();
        // The posted revenue is the net the operation stores: its values stay as posted.
        travarValoresOperacao(true);
        CARREGAR_GRIDCREDITO();
    });
}

void FINANCEIRO_FRMCAMBIO::travarValoresOperacao(bool travar)
{
    for (QLineEdit *e : {TXTvDespServ, TXTvOutrasDespesa, TXTvAcerto_Credito, TXTvAcerto_Debito})
        e->setReadOnly(travar);
}

} // namespace arv::lancamentos
