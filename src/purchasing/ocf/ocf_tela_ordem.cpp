// One order on the approval screen: its header, items, forecast and positions,
// and the position finance records on it.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "purchasing/ocf/ocf_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace arv::compras {

namespace {

using A = ui::Grade::Alinhamento;

constexpr std::array<ui::Grade::Cabecalho, 13> kColunasPcfor{{
    {u"ITEM", 600, A::CentroCentro},          {u"NR PCFOR", 1200, A::CentroCentro},
    {u"PARTNUMBER", 1500, A::EsquerdaCentro}, {u"CODIGO", 800, A::EsquerdaCentro},
    {u"DESCRIÇÃO DO ITEM", 4500, A::EsquerdaCentro}, {u"QTDE", 1200, A::CentroCentro},
    {u"VL.UNITARIO", 1200, A::CentroCentro},  {u"VL.TOTAL", 1200, A::CentroCentro},
    {u"MOEDA", 1200, A::CentroCentro},        {u"CFMO", 1000, A::CentroCentro},
    {u"uCOM", 700, A::CentroCentro},          {u"orig", 500, A::CentroCentro},
    {u"NCM", 1000, A::CentroCentro},
}};

constexpr std::array<ui::Grade::Cabecalho, 13> kColunasReparo{{
    {u"ITEM", 600, A::CentroCentro},          {u"NR CTRLEPF", 1200, A::CentroCentro},
    {u"PARTNUMBER", 1500, A::EsquerdaCentro}, {u"CODIGO", 800, A::EsquerdaCentro},
    {u"DESCRIÇÃO DO ITEM", 4500, A::EsquerdaCentro}, {u"QTDE", 1200, A::CentroCentro},
    {u"VL.UNITARIO", 1200, A::CentroCentro},  {u"VL.TOTAL", 1200, A::CentroCentro},
    {u"MOEDA", 1200, A::CentroCentro},        {u"CFMO", 1000, A::CentroCentro},
    {u"OS", 700, A::CentroCentro},            {u"CLIENTE", 5000, A::CentroCentro},
    {u"ENVIO", 1000, A::CentroCentro},
}};

constexpr std::array<ui::Grade::Cabecalho, 10> kColunasPrevisao{{
    {u"NR OCF", 900, A::CentroCentro},        {u"PARCELA", 900, A::CentroCentro},
    {u"DATA PREVISTA", 1300, A::CentroCentro}, {u"VALOR OCF", 1300, A::CentroCentro},
    {u"VALOR REALIZADO", 1300, A::CentroCentro}, {u"VALOR PREVISTO", 1300, A::CentroCentro},
    {u"PAGAMENTO", 2000, A::EsquerdaCentro},  {u"FORMA PAGAMENTO", 2000, A::EsquerdaCentro},
    {u"PRAZO", 1500, A::EsquerdaCentro},      {u"STATUS", 4000, A::EsquerdaCentro},
}};

constexpr std::array<ui::Grade::Cabecalho, 7> kColunasPosicao{{
    {u"NR OCF", 900, A::CentroCentro},       {u"POSIÇÃO", 3000, A::EsquerdaCentro},
    {u"OBSERVAÇÃO", 3000, A::EsquerdaCentro}, {u"USUARIO", 2500, A::EsquerdaCentro},
    {u"DATA", 1200, A::CentroCentro},        {u"HORA", 1000, A::CentroCentro},
    {u"NR ESTORNO", 1100, A::CentroCentro},
}};

QString celulaData(const db::Linha &l, QStringView coluna)
{
    const std::optional<QDate> d = l.data(coluna);
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

QString celulaDinheiro(const db::Linha &l, QStringView coluna, const QString &nulo = QString())
{
    const std::optional<texto::Dinheiro> v = l.dinheiro(coluna);
    return v ? v->formatar() : nulo;
}

QString cambio(const db::Linha &l, QStringView coluna)
{
    const std::optional<texto::Taxa> t = l.taxa(coluna);
    if (!t)
        return QString();
    const qint64 milesimos = (t->dezMilesimos() + 5) / 10;
    return QString::number(milesimos / 1000) + u',' + QStringLiteral("%1").arg(milesimos % 1000, 3, 10, QChar(u'0'));
}

// A quantity as plain number text: "5", "2,5".
QString quantidade(texto::Taxa q)
{
    const qint64 v = q.dezMilesimos();
    QString t = QString::number(v / 10000);
    QString frac = QStringLiteral("%1").arg(qAbs(v % 10000), 4, 10, QChar(u'0'));
    while (frac.endsWith(u'0'))
        frac.chop(1);
    if (!frac.isEmpty())
        t += u',' + frac;
    if (v < 0 && v > -10000)
        t.prepend(u'-');
    return t;
}

// A code with its name: both empty when there is no code.
void par(const db::Linha &l, QStringView codigo, QStringView nome, QString *campoCodigo, QLabel *campoNome)
{
    if (l.nulo(codigo)) {
        if (campoCodigo)
            campoCodigo->clear();
        campoNome->clear();
        return;
    }
    if (campoCodigo)
        *campoCodigo = l.texto(codigo);
    campoNome->setText(l.texto(nome));
}

} // namespace

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::MOSTRAR_DADOS()
{
    bool ok = false;
    const qint64 nr = LBLNROCF->text().toLongLong(&ok);
    if (!ok)
        return;
    nrOcf_ = nr;
    // Every order starts with an empty reason, so no reason of another order is recorded.
    TXTOBS_REPROVADO->clear();
    LBLSPS_NEW.clear();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    if (const std::optional<db::Linha> o = lerOcf(c, nr)) {
        const db::Linha &l = *o;
        LBLNROCF->setText(l.texto(u"NR_OCF"));
        LBLORDEMCOMPRA->setText(l.texto(u"OCF"));
        LBLIDtOCF = l.texto(u"IDtOCF");
        LBLCRS = l.texto(u"CRS");
        LBLFORNECEDOR->setText(l.texto(u"RAZAO_SOCIAL"));
        par(l, u"GRD", u"GRUPO_DESPESA", nullptr, LBLGRUPO_DESPESA);
        par(l, u"cGD", u"NOME_GASTO", &LBLcGD, LBLNOME_GASTO);
        par(l, u"TPD", u"NOME_DESPCOD", &LBLTPD, LBLNOME_DESPCOD);
        par(l, u"CCC", u"CENTRO_CUSTO", &LBLCCC, LBLCENTRO_CUSTO);
        CMBCCSP->clear();
        if (!l.nulo(u"CCSP"))
            CMBCCSP->addItem(l.texto(u"NOME_CCSP"));
        MSKDTVALOC->setText(texto::FORMATAR_DATA(sessao().data.addDays(30)));
        LBLVALOROC->setText(celulaDinheiro(l, u"vOCF"));
        if (l.nulo(u"fOPFI")) {
            LBLFORMAPAGAMENTO->clear();
            LBLTIPOPAGAMENTO->clear();
        } else {
            LBLFORMAPAGAMENTO->setText(l.texto(u"FORMA_OPFI"));
            par(l, u"tOPFI", u"TIPO_OPFI", nullptr, LBLTIPOPAGAMENTO);
        }
        par(l, u"OPFI", u"OPERACAO_FINANCEIRA", nullptr, LBLPAGAMENTO);
        LBLTPAR->setText(l.texto(u"TPAR"));
        par(l, u"pOPFI", u"PRAZO_OPFI", nullptr, LBLPRAZOOPFI);
        const bool parcelado = LBLTIPOPAGAMENTO->text() == u"PARCELADO";
        for (QLabel *w : {LBLMPRAZOOPFI, LBLPRAZOOPFI, LBLTPAR})
            w->setVisible(parcelado);
        LBLVLOC_PRODUTO->setText(celulaDinheiro(l, u"vTotCPRA", QStringLiteral("0,00")));
        LBLvIST->setText(celulaDinheiro(l, u"vTotICMSST", QStringLiteral("0,00")));
        LBLvIPI->setText(celulaDinheiro(l, u"vTotIPI", QStringLiteral("0,00")));
        LBLVLOC_TRANSPORTE->setText(celulaDinheiro(l, u"vTotFRETE", QStringLiteral("0,00")));
        LBLVLOC_OUTROS->setText(celulaDinheiro(l, u"vTotOUTROS", QStringLiteral("0,00")));
        LBLSPS = l.texto(u"SPS");
        LBLSTATUS_ARVENTIS->setText(l.texto(u"STATUS"));
        LBLNRPCFOR->setText(l.texto(u"NR_PCFOR"));
        LBLTIPOCOMPRA->setText(l.texto(u"TIPO_CPRA"));
        par(l, u"TE", u"NOME_ESTOQUE", nullptr, LBLTIPODEESTOQUE);
        par(l, u"CF_CPRA", u"COMPRADOR", nullptr, LBLNOME_COMPRADOR);
        LBLVENDEDOR->setText(l.texto(u"NOME_VENDEDORFOR"));
        LBLPEDIDOFORN->setText(l.texto(u"PEDIDO_FOR"));
        LBLDTPEDFORN->setText(celulaData(l, u"DT_PEDFOR"));
        LBLPRAZO->setText(l.texto(u"PRAZO_ENTREGA"));
        LBLDTPRAZO->setText(celulaData(l, u"DT_PRZ"));
        LBLOBSERVACAO->setText(l.texto(u"OBSERVACAO"));
        // Who issued the order and when.
        QString emitido = l.texto(u"NOME_EMITENTE");
        if (!l.nulo(u"DT_EM"))
            emitido += u'-' + celulaData(l, u"DT_EM");
        if (!l.nulo(u"HR_EM"))
            emitido += u'-' + l.texto(u"HR_EM").left(5);
        LBLPCFOR_EMITOPOR->setText(emitido);
    }
    c.fechar();
    if (LBLIDtOCF == QString::number(kOcfReparo))
        CARREGAR_GRIDRELDADOS_CTRLEPF(nr);
    else
        CARREGAR_GRIDRELDADOS_PCFOR(LBLNRPCFOR->text().toLongLong());
    CARREGAR_GRIDFIN_OCF_PREVISAO(nr);
    CARREGAR_GRIDPOSICAO(nr);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_GRIDRELDADOS_PCFOR(qint64 nrPcfor)
{
    GRIDRELDADOS->montarDeNovo(kColunasPcfor);
    GRIDRELDADOS->show();
    if (nrPcfor <= 0)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = itensPcfor(c, nrPcfor);
    c.fechar();
    if (r.vazio()) {
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
        CMBSEL->setCurrentIndex(-1);
        return;
    }
    std::vector<QStringList> linhas;
    for (int i = 0; i < r.linhas(); ++i) {
        const db::Linha &l = r[i];
        const std::optional<texto::Taxa> q = l.taxa(u"QTDE");
        const std::optional<texto::Dinheiro> v = l.dinheiro(u"vCPRA");
        QString total;
        if (q && v)
            total = v->vezes(*q, texto::Arredondamento::MetadeParaCima).formatar();
        linhas.push_back({l.texto(u"ITEM"), l.texto(u"NR_PCFOR"), l.texto(u"PARTNUMBER"), l.texto(u"CODIGO"),
                          l.texto(u"NOME_PRODUTO"), q ? quantidade(*q) : QString(), celulaDinheiro(l, u"vCPRA"), total,
                          l.texto(u"MOEDA_ORIGINAL"), cambio(l, u"CFMO"), l.texto(u"uCOM"), l.texto(u"orig"),
                          l.texto(u"NCM")});
    }
    GRIDRELDADOS->adicionarLinhas(linhas);
    const TotaisItens t = totalizarPcfor(r);
    LBLTOTALITEMS->setText(QString::number(t.itens));
    LBLTOTALSUBITEMS->setText(quantidade(t.quantidade));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_GRIDRELDADOS_CTRLEPF(qint64 nrOcf)
{
    GRIDRELDADOS->montarDeNovo(kColunasReparo);
    GRIDRELDADOS->show();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = itensReparo(c, nrOcf);
    c.fechar();
    if (r.vazio()) {
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
        return;
    }
    std::vector<QStringList> linhas;
    for (int i = 0; i < r.linhas(); ++i) {
        const db::Linha &l = r[i];
        linhas.push_back({l.texto(u"ITEM"), l.texto(u"NR_CTRLEPF"), l.texto(u"PN_CLIENTE"), l.texto(u"CODIGO"),
                          l.texto(u"NOME_PRODUTO"), QStringLiteral("1"), celulaDinheiro(l, u"vOCF"), celulaDinheiro(l, u"vOCF"),
                          l.texto(u"MOEDA_ORIGINAL"), cambio(l, u"CFMO"), l.texto(u"NR_OS"), l.texto(u"RAZAO_SOCIAL"),
                          l.texto(u"NR_ENVIO")});
    }
    GRIDRELDADOS->adicionarLinhas(linhas);
    LBLTOTALITEMS->setText(QString::number(r.linhas()));
    LBLTOTALSUBITEMS->setText(QStringLiteral("0"));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_GRIDFIN_OCF_PREVISAO(qint64 nrOcf)
{
    GRIDPCX->montarDeNovo(kColunasPrevisao);
    GRIDPCX->show();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = previsaoAguardando(c, nrOcf);
    c.fechar();
    std::vector<QStringList> linhas;
    for (int i = 0; i < r.linhas(); ++i) {
        const db::Linha &l = r[i];
        linhas.push_back({l.texto(u"NR_OCF"), l.texto(u"PARCELA"), celulaData(l, u"DT_PCX"), celulaDinheiro(l, u"vPOC"),
                          celulaDinheiro(l, u"vPRE"), celulaDinheiro(l, u"vPCX"), l.texto(u"OPERACAO_FINANCEIRA"),
                          l.texto(u"FORMA_OPFI"), l.texto(u"PRAZO_OPFI"), l.texto(u"STATUS")});
    }
    GRIDPCX->adicionarLinhas(linhas);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_GRIDPOSICAO(qint64 nrOcf)
{
    GRIDPOSICAO->montarDeNovo(kColunasPosicao);
    GRIDPOSICAO->show();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = posicoes(c, nrOcf);
    c.fechar();
    std::vector<QStringList> linhas;
    for (int i = 0; i < r.linhas(); ++i) {
        const db::Linha &l = r[i];
        linhas.push_back({l.texto(u"NR_OCF"), l.texto(u"POSICAO_FIN"), l.texto(u"OBS_PFIN"), l.texto(u"NOME"),
                          celulaData(l, u"DT_PFIN"), l.texto(u"HR_PFIN"), l.texto(u"NR_REGEST")});
    }
    GRIDPOSICAO->adicionarLinhas(linhas);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CMBPOSICAOFIN_Click()
{
    const QString texto = CMBPOSICAOFIN->currentText();
    if (texto.isEmpty())
        return;
    LBLPFIN = QString::number(db::OBTER_CODIGO(texto, QStringLiteral("FIN_OCF_POSICAO_IDTIPO"),
                                               QStringLiteral("POSICAO_FIN"), QStringLiteral("PFIN")));
    FRAREPROVADO->hide();
    FRAPREVISAO->hide();
    TABFIN->setTabVisible(TABFIN->indexOf(TABOBSERVACAO), false);
    for (QPushButton *b : {BTAPROVAR, BtReprovar, BtSalvar})
        b->hide();
    if (LBLPFIN == u"1") {
        FRAPREVISAO->show();
        TABFIN->setCurrentWidget(TABPREVISAO);
        BTAPROVAR->show();
    } else if (LBLPFIN == u"2") {
        // The reason is typed on its own tab, offered with the reproval.
        TABFIN->setTabVisible(TABFIN->indexOf(TABOBSERVACAO), true);
        FRAREPROVADO->show();
        TABFIN->setCurrentWidget(TABOBSERVACAO);
        BtReprovar->show();
    } else if (LBLPFIN == u"3") {
        BtSalvar->show();
    }
}

bool FINANCEIRO_FRMORDEMDECOMPRA_OCF::decidir(int posicao)
{
    Decisao d;
    d.nrOcf = nrOcf_;
    d.posicao = static_cast<Posicao>(posicao);
    if (MSKDTVALOC->texto() != ui::mascara::DATA)
        d.validade = texto::lerDataBrasil(MSKDTVALOC->texto());
    // Only a reproval records the reason.
    if (d.posicao == Posicao::Reprovar)
        d.motivo = TXTOBS_REPROVADO->toPlainText();
    d.cus = sessao().CUS;
    d.dataSessao = sessao().data;
    d.cfs = CFS;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    if (!compras::decidir(c, d)) {
        ui::MSG(QStringLiteral("ESTA ORDEM DE COMPRA NÃO ESTÁ MAIS AGUARDANDO A POSIÇÃO DO FINANCEIRO"), QString(),
                this);
        return false;
    }
    return true;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::BTAPROVAR_Click()
{
    LBLPROCESSO = QStringLiteral("APROVAR");
    if (!consistir())
        return;
    if (PSE != 162)
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    decidir(static_cast<int>(Posicao::Aprovar));
    LBLPROCESSO = QStringLiteral("AT.ESPECIFICO");
    ATUALIZAR_STATUS_ARVENTIS();
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::BtReprovar_Click()
{
    LBLPROCESSO = QStringLiteral("REPROVAR");
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    decidir(static_cast<int>(Posicao::Reprovar));
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::BtSalvar_Click()
{
    if (!consistir())
        return;
    decidir(static_cast<int>(Posicao::Renegociar));
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::compras
