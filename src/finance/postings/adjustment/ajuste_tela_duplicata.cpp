// The title adjustment's bills: the grid of the bills found, the row chosen and
// the bill shown from it.

#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"

#include "core/text/datas.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "finance/postings/adjustment/ajuste_tela_interno.h"
#include "parties/painel_parte.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace ajuste_tela;
using texto::Dinheiro;

namespace {

constexpr int kLimite = ui::Grade::LIMITE_PADRAO;

QString nove(qint64 n)
{
    return QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
}

QString valorOuZero(const std::optional<Dinheiro> &d)
{
    return d.value_or(Dinheiro()).formatar();
}

} // namespace

// ---- title grid ----

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::AJUSTAR_GRIDDUPLICATA_BOLETO()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"DUPLICATA", 1000, A::CentroCentro},          {u"PARCELA", 900, A::EsquerdaCentro},
        {u"RAZAO SOCIAL", 5000, A::EsquerdaCentro},     {u"VENCTO", 1200, A::EsquerdaCentro},
        {u"VL.DUPLICATAMO", 1500, A::EsquerdaCentro},   {u"MOEDA ORIGINAL", 1800, A::EsquerdaCentro},
        {u"CFMO", 800, A::CentroCentro},                {u"VL.DUPLICATA", 1500, A::EsquerdaCentro},
        {u"NOTA FISCAL / DATA", 2000, A::EsquerdaCentro}, {u"TIPO PAGAMENTO", 2000, A::EsquerdaCentro},
        {u"FORMA PAGAMENTO", 2000, A::EsquerdaCentro},  {u"PAGAMENTO", 2000, A::EsquerdaCentro},
        {u"DOCUMENTO", 4000, A::EsquerdaCentro},        {u"DATA PGTO", 1500, A::EsquerdaCentro},
        {u"VALOR PGTO", 1500, A::EsquerdaCentro},       {u"PAGAR", 1000, A::EsquerdaCentro},
        {u"NR BOLETO", 1200, A::EsquerdaCentro},        {u"NR DESPESA", 1200, A::EsquerdaCentro},
        {u"STATUS", 10000, A::EsquerdaCentro},
    };
    GRIDDADOS->definirCabecalhos(colunas);
    LBLABERTO->clear();
    LBLTOTAL->clear();
    LBLPAGO->clear();
    // An earlier list's count must not stand beside a list cut at its limit.
    LBLITENSELECIONADOS->clear();
    LBLITENSELECIONADOS->hide();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CARREGAR_GRIDDUPLICATA()
{
    guardar(proc::AJUSTAR_GRIDDUPLICATA_BOLETO, QStringLiteral("AJUSTAR_GRIDDUPLICATA_BOLETO"), [this] { AJUSTAR_GRIDDUPLICATA_BOLETO(); });
    const ResultadoTitulos r = pesquisarTitulos(filtro(), kLimite);
    if (r.titulos.empty()) {
        informar(this, QStringLiteral("Não Ocorreu Seleção de registros !"));
        TABGERAL->setTabVisible(DupliFat, false);
        return;
    }
    std::vector<QStringList> linhas;
    linhas.reserve(r.titulos.size());
    Dinheiro total;
    for (const TituloListado &t : r.titulos) {
        const QString valor = t.vDUPLICATA ? t.vDUPLICATA->formatar() : QString();
        QString nota;
        if (t.NR_NFFAT)
            nota = nove(*t.NR_NFFAT) + QStringLiteral(" - ") + texto::FORMATAR_DATA(t.DT_NFFAT);
        const QString indice = t.indice ? ui::formato::taxa3(*t.indice) : QString();
        linhas.push_back({nove(t.NR_DUPLICATA), t.NR_PAR, t.razaoSocial.value_or(QString()),
                          texto::FORMATAR_DATA(t.DT_VCTO), valor, t.moeda, indice, valor, nota, t.tipoOpfi,
                          t.formaOpfi, t.operacao, t.documento, QString(), QString(),
                          t.SPS == kStatusAjustavel ? QStringLiteral("SIM") : QStringLiteral("NAO"), QString(),
                          t.NR_DESPESA ? QString::number(*t.NR_DESPESA) : QStringLiteral("0"), t.status});
        total += t.vDUPLICATA.value_or(Dinheiro());
    }
    GRIDDADOS->adicionarLinhas(linhas);
    // The bill's nine digits show whole.
    GRIDDADOS->alargarAoConteudo({0});
    if (r.alemDoLimite) {
        ui::Grade::avisarLimite(kLimite, this);
        return;
    }
    const Dinheiro pago;
    LBLTOTAL->setText(total.formatar());
    LBLABERTO->setText((total - pago).formatar());
    LBLPAGO->setText(pago.formatar());
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(static_cast<qint64>(r.titulos.size())));
    LBLITENSELECIONADOS->show();

    for (int aba : {Pesquisar, ArqDespesa, Faturamento, Detalhes})
        TABGERAL->setTabVisible(aba, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FRAPESQUISA, PAINEL, FRADATAS,
                                                       FRAPESQUISA_ARQDESPESA, FRAPESQUISA_FILTRO_FATURAMENTO,
                                                       FRAFILTRAR_DETALHES})
        w->hide();
    TABGERAL->setTabVisible(Resultado, true);
    TABGERAL->setCurrentIndex(Resultado);
    FRARESULTADO->show();
    BTPESQUISAR->hide();

    // A bill released for payment shows green, any other light red.
    const QColor verde(0x00, 0xFF, 0x00), vermelho(0xFF, 0xC0, 0xC0);
    for (int l = 1; l < GRIDDADOS->linhas(); ++l) {
        const QColor cor = GRIDDADOS->texto(l, 15) == u"SIM" ? verde : vermelho;
        GRIDDADOS->definirCorLinha(l, cor);
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    if (linha < 1)
        return;
    if (PRC == kProcessoFatura)
        LBLNR_FATURA->setText(GRIDDADOS->texto(linha, 0));
    else if (PRC == kProcessoDuplicata)
        LBLNR_DUPLICATA->setText(GRIDDADOS->texto(linha, 0));
    reiniciarEm(ui::modo::SEL);
}

// ---- the chosen bill ----

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::MOSTRAR_DADOS()
{
    if (PRC == kProcessoDuplicata)
        exibirDuplicata();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::exibirDuplicata()
{
    bool ok = false;
    const qint32 nr = LBLNR_DUPLICATA->text().trimmed().toInt(&ok);
    const std::optional<DuplicataExibida> d = ok ? lerDuplicata(nr) : std::nullopt;
    // Only the bill shown now may be saved: one no longer found leaves nothing to adjust.
    exibida_ = d;
    if (d) {
        LBLNR_DUPLICATA->setText(nove(d->NR_DUPLICATA));
        LBLNR_DESPESA->setText(d->NR_DESPESA ? nove(*d->NR_DESPESA) : QStringLiteral("0"));
        LBLNR_PAR->setText(d->NR_PAR);
        LBLDT_EM->setText(texto::FORMATAR_DATA(d->DT_EM));
        LBLDT_DUPLI->setText(texto::FORMATAR_DATA(d->DT_DUPLI));
        LBLDT_VCTO->setText(texto::FORMATAR_DATA(d->DT_VCTO));
        LBLDT_PPGTO->setText(texto::FORMATAR_DATA(d->DT_PPGTO));
        LBLvDuplicata->setText(valorOuZero(d->vDUPLICATA));
        LBLvOrig->setText(valorOuZero(d->vORIG));
        LBLvACRE->setText(valorOuZero(d->vACRE));
        LBLvDesc->setText(valorOuZero(d->vDESC));
        LBLDOCUMENTO->setText(d->documento);
        LBLOBSERVACAO->setText(d->observacao);
        LBLSACADOR->setText(d->sacador ? *d->sacador : QStringLiteral("0"));
    } else {
        // A bill gone since the list was read: the bill shown before must not stand
        // under its number, nor its surcharge and discount make the adjustment shown.
        for (QLabel *l : {LBLNR_DESPESA, LBLNR_PAR, LBLDT_EM, LBLDT_DUPLI, LBLDT_VCTO, LBLDT_PPGTO, LBLvDuplicata,
                          LBLvOrig, LBLvACRE, LBLvDesc, LBLDOCUMENTO, LBLOBSERVACAO, LBLSACADOR})
            l->clear();
    }
    const Dinheiro acre = Dinheiro::doBrasil(LBLvACRE->text()).value_or(Dinheiro());
    const Dinheiro desc = Dinheiro::doBrasil(LBLvDesc->text()).value_or(Dinheiro());
    LBLvAjuste->setText((acre - desc).formatar());
    LBLSACADO->setText(sessao().empresa);
}

} // namespace arv::lancamentos
