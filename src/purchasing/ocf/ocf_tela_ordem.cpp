// One order on the approval screen: its header, items, forecast and positions,
// and the position finance records on it.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"

#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/falha_passo.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_grades.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace arv::compras {

namespace {

using grades::dinheiro;

QString celulaData(const db::Linha &l, QStringView coluna)
{
    return grades::data(l, coluna);
}

// A code with its name: both empty when there is no code.
void par(const db::Linha &l, QStringView codigo, QStringView nome, QLabel *campoCodigo, QLabel *campoNome)
{
    if (l.nulo(codigo)) {
        if (campoCodigo)
            campoCodigo->clear();
        campoNome->clear();
        return;
    }
    if (campoCodigo)
        campoCodigo->setText(l.texto(codigo));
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
    const std::optional<db::Linha> o = lerOcf(c, nr);
    if (o) {
        const db::Linha &l = *o;
        LBLNROCF->setText(l.texto(u"NR_OCF"));
        LBLORDEMCOMPRA->setText(l.texto(u"OCF"));
        LBLIDtOCF = l.texto(u"IDtOCF");
        LBLCRS->setText(l.texto(u"CRS"));
        LBLFORNECEDOR->setText(l.texto(u"RAZAO_SOCIAL"));
        par(l, u"GRD", u"GRUPO_DESPESA", LBLGRD, LBLGRUPO_DESPESA);
        par(l, u"cGD", u"NOME_GASTO", LBLcGD, LBLNOME_GASTO);
        par(l, u"TPD", u"NOME_DESPCOD", LBLTPD, LBLNOME_DESPCOD);
        par(l, u"CCC", u"CENTRO_CUSTO", LBLCCC, LBLCENTRO_CUSTO);
        CMBCCSP->clear();
        LBLcCSP->setText(l.texto(u"CCSP"));
        if (!l.nulo(u"CCSP"))
            CMBCCSP->addItem(l.texto(u"NOME_CCSP"));
        MSKDTVALOC->setText(texto::FORMATAR_DATA(sessao().data.addDays(30)));
        LBLVALOROC->setText(dinheiro(l, u"vOCF"));
        if (l.nulo(u"fOPFI")) {
            LBLFORMAPAGAMENTO->clear();
            LBLTIPOPAGAMENTO->clear();
        } else {
            LBLFORMAPAGAMENTO->setText(l.texto(u"FORMA_OPFI"));
            par(l, u"tOPFI", u"TIPO_OPFI", nullptr, LBLTIPOPAGAMENTO);
        }
        par(l, u"OPFI", u"OPERACAO_FINANCEIRA", LBLOPFI, LBLPAGAMENTO);
        LBLTPAR->setText(l.texto(u"TPAR"));
        par(l, u"pOPFI", u"PRAZO_OPFI", nullptr, LBLPRAZOOPFI);
        const bool parcelado = LBLTIPOPAGAMENTO->text() == u"PARCELADO";
        for (QLabel *w : {LBLMPRAZOOPFI, LBLPRAZOOPFI, LBLTPAR})
            w->setVisible(parcelado);
        LBLVLOC_PRODUTO->setText(dinheiro(l, u"vTotCPRA", QStringLiteral("0,00")));
        LBLvIST->setText(dinheiro(l, u"vTotICMSST", QStringLiteral("0,00")));
        LBLvIPI->setText(dinheiro(l, u"vTotIPI", QStringLiteral("0,00")));
        LBLVLOC_TRANSPORTE->setText(dinheiro(l, u"vTotFRETE", QStringLiteral("0,00")));
        LBLVLOC_OUTROS->setText(dinheiro(l, u"vTotOUTROS", QStringLiteral("0,00")));
        // The status frame's line is no field of the header: it stays as the screen drew it.
        LBLSPS = l.texto(u"SPS");
        // Not the block's filling: this query gives the order's own hour and stock and
        // buyer codes that may be null.
        LBLNRPCFOR->setText(l.texto(u"NR_PCFOR"));
        LBLTIPOCOMPRA->setText(l.texto(u"TIPO_CPRA"));
        par(l, u"TE", u"NOME_ESTOQUE", LBLTE, LBLTIPODEESTOQUE);
        par(l, u"CF_CPRA", u"COMPRADOR", nullptr, LBLNOME_COMPRADOR);
        LBLVENDEDOR->setText(l.texto(u"NOME_VENDEDORFOR"));
        LBLPEDIDOFORN->setText(l.texto(u"PEDIDO_FOR"));
        LBLDTPEDFORN->setText(celulaData(l, u"DT_PEDFOR"));
        LBLPRAZOVAL->setText(l.texto(u"PRAZO_ENTREGA"));
        LBLDATAVALIDADE->setText(celulaData(l, u"DT_PRZ"));
        LBLPRAZO->setText(l.texto(u"PRAZO_ENTREGA"));
        LBLDTPRAZO->setText(celulaData(l, u"DT_PRZ"));
        LBLOBSERVACAO->setText(l.texto(u"OBSERVACAO"));
        // Who issued the order and when; a part the order lacks leaves its dash.
        LBLPCFOR_EMITOPOR->setText(l.texto(u"NOME_EMITENTE") + u'-' + celulaData(l, u"DT_EM") + u'-'
                                   + l.texto(u"HR_EM").left(5));
    } else {
        // An order deleted elsewhere after the list was read shows nothing of the one
        // seen before it: neither its header nor, through its type and supplier order,
        // its items, which an approval would act on.
        LBLIDtOCF.clear();
        LBLSPS.clear();
        CMBCCSP->clear();
        for (QLabel *w : {LBLORDEMCOMPRA, LBLCRS, LBLFORNECEDOR, LBLGRD, LBLGRUPO_DESPESA, LBLcGD, LBLNOME_GASTO, LBLTPD,
                          LBLNOME_DESPCOD, LBLCCC, LBLCENTRO_CUSTO, LBLcCSP, LBLVALOROC, LBLFORMAPAGAMENTO,
                          LBLTIPOPAGAMENTO, LBLOPFI, LBLPAGAMENTO, LBLTPAR, LBLPRAZOOPFI, LBLVLOC_PRODUTO, LBLvIST,
                          LBLvIPI, LBLVLOC_TRANSPORTE, LBLVLOC_OUTROS, LBLNRPCFOR, LBLTIPOCOMPRA, LBLTE,
                          LBLTIPODEESTOQUE, LBLNOME_COMPRADOR, LBLVENDEDOR, LBLPEDIDOFORN, LBLDTPEDFORN, LBLPRAZOVAL,
                          LBLDATAVALIDADE, LBLPRAZO, LBLDTPRAZO, LBLOBSERVACAO, LBLPCFOR_EMITOPOR})
            w->clear();
    }
    c.fechar();
    // Each grid's load under its own tag.
    if (LBLIDtOCF == QString::number(kOcfReparo))
        guardar(QStringLiteral("F-0192-00500"), QStringLiteral("CARREGAR_GRIDRELDADOS_CTRLEPF"),
                [this, nr] { CARREGAR_GRIDRELDADOS_CTRLEPF(nr); });
    else
        guardar(QStringLiteral("F-0192-00011"), QStringLiteral("CARREGAR_GRIDRELDADOS_PCFOR"),
                [this] { CARREGAR_GRIDRELDADOS_PCFOR(LBLNRPCFOR->text().toLongLong()); });
    // An order gone has no forecast to show, though its rows still stand: the
    // approval would act on them.
    const qint64 nrLido = o ? nr : 0;
    guardar(QStringLiteral("F-0192-00031"), QStringLiteral("CARREGAR_GRIDFIN_OCF_PREVISAO"),
            [this, nrLido] { CARREGAR_GRIDFIN_OCF_PREVISAO(nrLido); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_GRIDRELDADOS_PCFOR(qint64 nrPcfor)
{
    // The headers alone first, under the layout's own tag.
    guardar(QStringLiteral("F-0192-00010"), QStringLiteral("AJUSTAR_GRIDRELDADOS_PCFOR"),
            [this] { grades::itensPcfor(*GRIDRELDADOS, {}, grades::Descricao::Esquerda); });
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
    grades::itensPcfor(*GRIDRELDADOS, r, grades::Descricao::Esquerda);
    // The load ends on the last item listed.
    GRIDRELDADOS->definirLinhaAtual(GRIDRELDADOS->linhasDados());
    const TotaisItens t = totalizarPcfor(r);
    LBLTOTALITEMS->setText(QString::number(t.itens));
    LBLTOTALSUBITEMS->setText(grades::quantidade(t.quantidade));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_GRIDRELDADOS_CTRLEPF(qint64 nrOcf)
{
    // The headers alone first, under the layout's own tag (shared with the supplier-order layout).
    guardar(QStringLiteral("F-0192-00010"), QStringLiteral("AJUSTAR_GRIDRELDADOS_CTRLEPF"),
            [this] { grades::itensReparo(*GRIDRELDADOS, db::Resultado()); });
    if (nrOcf <= 0)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = itensReparo(c, nrOcf);
    c.fechar();
    grades::itensReparo(*GRIDRELDADOS, r);
    if (r.vazio()) {
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
        return;
    }
    GRIDRELDADOS->definirLinhaAtual(GRIDRELDADOS->linhasDados());
    LBLTOTALITEMS->setText(QString::number(r.linhas()));
    LBLTOTALSUBITEMS->setText(QStringLiteral("0"));
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF::CARREGAR_GRIDFIN_OCF_PREVISAO(qint64 nrOcf)
{
    // The headers alone first, under the layout's own tag; no order shown: nothing more.
    guardar(QStringLiteral("F-0192-00030"), QStringLiteral("AJUSTAR_GRIDFIN_OCF_PREVISAO"),
            [this] { grades::previsaoAprovacao(*GRIDPCX, db::Resultado()); });
    if (nrOcf <= 0)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado r = previsaoAguardando(c, nrOcf);
    c.fechar();
    grades::previsaoAprovacao(*GRIDPCX, r);
    if (r.vazio()) {
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO-PREVISAO DA OCF"), QString(), this);
        CMBSEL->setCurrentIndex(-1);
    }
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
    // The reason is the reproval's: a text typed under it and then hidden with its
    // tab by another position is not recorded. Each order starts with it empty.
    if (d.posicao == Posicao::Reprovar)
        d.motivo = TXTOBS_REPROVADO->toPlainText();
    d.cus = sessao().CUS;
    d.dataSessao = sessao().data;
    d.cfs = CFS;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    bool decidida = false;
    try {
        decidida = compras::decidir(c, d);
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the writer's own tag and name.
        guardar(f.etiqueta, f.nome, [&f] { throw f; });
        return false;
    }
    if (!decidida) {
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
