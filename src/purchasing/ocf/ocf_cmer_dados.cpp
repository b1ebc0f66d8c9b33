// The maintenance screen's display of one order: its pages, its stored terms in
// the repair lists, its items, forecast and process-state strip, and the start
// view's workflow list.
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_cmer.h"

#include "checks/status_etapas.h"
#include "core/db/conexao.h"
#include "core/records/status.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_grades.h"
#include "purchasing/ocf/ocf_manutencao.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QPalette>
#include <QLabel>

#include <array>

namespace arv::compras {

namespace {

using A = ui::Grade::Alinhamento;

constexpr std::array<ui::Grade::Cabecalho, 8> kFluxo{{
    {u"NR FLUXO", 1000, A::EsquerdaCentro},
    {u"CTRL", 1000, A::EsquerdaCentro},
    {u"NR_CTRL", 1200, A::EsquerdaCentro},
    {u"COMENTARIO", 5000, A::EsquerdaCentro},
    {u"STATUS", 4000, A::CentroCentro},
    {u"PSE-PROCESSO ARVENTIS A EXECUTAR", 5000, A::EsquerdaCentro},
    {u"DADOS DA EMISSÃO ", 4000, A::EsquerdaCentro},
    {u"STATUS DO PROCESSO ARVENTIS", 10000, A::EsquerdaCentro},
}};

constexpr qint32 kPseLiberarOcf = 162;

void texto(QLabel *l, const db::Linha &r, QStringView coluna)
{
    l->setText(r.texto(coluna));
}

} // namespace

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::MOSTRAR_DADOS()
{
    // Never without an order: an empty key would show whatever order came first.
    if (LBLNR_OCF->text().isEmpty())
        return;
    const qint64 nr = LBLNR_OCF->text().toLongLong();
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const std::optional<db::Linha> o = lerOcfDetalhe(c, nr);
    const std::optional<db::Linha> termos = lerOcf(c, nr);
    c.fechar();
    if (o) {
        const db::Linha &l = *o;
        mostrarValores(
            {LBLNR_OCF, LBLOCF, LBLDTVALOC, LBLVALOROC, LBLVLOC_PRODUTO, LBLVLOC_TRANSPORTE, LBLVLOC_OUTROS}, l);
        texto(LBLGRD, l, u"GRD");
        texto(LBLGRUPO_DESPESA, l, u"GRUPO_DESPESA");
        texto(LBLTPD, l, u"TPD");
        texto(LBLNOME_DESPCOD, l, u"NOME_DESPCOD");
        texto(LBLCCC, l, u"CCC");
        texto(LBLCENTRO_CUSTO, l, u"CENTRO_CUSTO");
        texto(LBLcGD, l, u"cGD");
        texto(LBLGASTO, l, u"NOME_GASTO");

        // A type the type table lacks shows empty: nothing clears the caption between
        // two orders, and the order shown before must not lend this one its type.
        texto(LBLTIPORAZAO, l, u"TIPO_RS");
        LBLTIPORAZAO->show();
        mostrarEndereco(l);
        texto(LBLCLASSE, l, u"CLASSE");
        const QString classe = l.texto(u"CLASSE");
        if (l.nulo(u"CLASSE")) {
            LBLIERG->hide();
            LBLCNPJCPF->hide();
        } else if (classe == u"F" || classe == u"J") {
            const bool pessoa = classe == u"F";
            LBLIERG->show();
            LBLCNPJCPF->show();
            texto(LBLIERG, l, pessoa ? u"RG" : u"IE");
            texto(LBLCNPJCPF, l, pessoa ? u"CPF" : u"CNPJ");
        } else {
            // A class that names no document kind: the documents of the order shown
            // before would otherwise stand under this supplier.
            LBLIERG->clear();
            LBLCNPJCPF->clear();
        }

        mostrarPedido(l);
        texto(LBLTE, l, u"TE");
        LBLSPS = l.texto(u"SPS");
    } else {
        // An order deleted since its number was taken shows nothing of the order seen
        // before it: neither its header nor, through its supplier order, its items.
        LBLSPS.clear();
        for (QLabel *w : {LBLOCF, LBLDTVALOC, LBLVALOROC, LBLVLOC_PRODUTO, LBLVLOC_TRANSPORTE, LBLVLOC_OUTROS, LBLGRD,
                          LBLGRUPO_DESPESA, LBLTPD, LBLNOME_DESPCOD, LBLCCC, LBLCENTRO_CUSTO, LBLcGD, LBLGASTO,
                          LBLTIPORAZAO, LBLRAZAOSOCIAL, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                          LBLUFDESTINO, LBLCEP, LBLddd, LBLTELEFONE, LBLEMAIL, LBLCLASSE, LBLIERG, LBLCNPJCPF,
                          LBLNRPCFOR, LBLTIPOCOMPRA, LBLTIPODEESTOQUE, LBLPCFOR_EMITOPOR, LBLVENDEDOR, LBLPEDIDOFORN,
                          LBLDTPEDFORN, LBLPRAZOVAL, LBLDATAVALIDADE, LBLPRAZO, LBLDTPRAZO, LBLOBSERVACAO, LBLTE})
            w->clear();
    }
    if (termos) {
        // The stored terms, as the repair starts from them.
        const db::Linha &t = *termos;
        cadastros::OperacaoGuardada g;
        g.tOPFI = t.campo(u"tOPFI");
        g.tipo = t.campo(u"TIPO_OPFI");
        g.fOPFI = t.campo(u"fOPFI");
        g.forma = t.campo(u"FORMA_OPFI");
        g.OPFI = t.campo(u"OPFI");
        g.operacao = t.campo(u"OPERACAO_FINANCEIRA");
        g.TPAR = t.campo(u"TPAR");
        g.pOPFI = t.campo(u"pOPFI");
        g.prazo = t.campo(u"PRAZO_OPFI");
        OPFI->mostrar(cadastros::escolhaGuardada(g));
        texto(LBLTIPO_OPFI, t, u"TIPO_OPFI");
        texto(LBLFORMA_OPFI, t, u"FORMA_OPFI");
        texto(LBLOPERACAO_FINANCEIRA, t, u"OPERACAO_FINANCEIRA");
        texto(LBLTPAR, t, u"TPAR");
        texto(LBLPRAZO_OPFI, t, u"PRAZO_OPFI");
        const bool parcelado = t.texto(u"tOPFI") == QString::number(kTipoParcelado);
        LBLTPAR->setVisible(parcelado);
        LBLPRAZO_OPFI->setVisible(parcelado);
    } else {
        // Nor the terms a repair would start from.
        OPFI->limparEscolha();
        for (QLabel *w : {LBLTIPO_OPFI, LBLFORMA_OPFI, LBLOPERACAO_FINANCEIRA, LBLTPAR, LBLPRAZO_OPFI})
            w->clear();
    }
    opfiNovo_ = 0;
    tipoNovo_ = false;
    MSKDTEMISSAO->setText(ui::mascara::DATA.toString());
    MSKDT_VCTO->setText(ui::mascara::DATA.toString());

    CARREGAR_GRIDRELDADOS();
    CARREGAR_GRIDFIN_OCF_PREVISAO(o.has_value());
    // The strip keeps no tag of its own: its failures go under the logger's default.
    guardar(QStringLiteral("999999"), QStringLiteral("MOSTRAR_STATUS_PROCESSO"), [this] { MOSTRAR_STATUS_PROCESSO(); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::CARREGAR_GRIDRELDADOS()
{
    guardar(QStringLiteral("F-0233-00026"), QStringLiteral("CARREGAR_GRIDRELDADOS"), [this] {
        db::Resultado itens;
        if (!LBLNRPCFOR->text().isEmpty()) {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            itens = itensPcfor(c, LBLNRPCFOR->text().toLongLong(), true);
        }
        grades::itensPcfor(*GRIDRELDADOS, itens, grades::Descricao::Centro);
        // An order without items shows no counts of the order shown before.
        const TotaisItens t = totalizarPcfor(itens);
        LBLTOTALITEMS->setText(QString::number(t.itens));
        LBLTOTALSUBITEMS->setText(grades::quantidade(t.quantidade));
        if (itens.vazio()) {
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
            CMBSEL->setCurrentIndex(-1);
        }
    });
}

// An order gone since its number was taken has no forecast to show, though its
// rows still stand: a repair would start from them.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::CARREGAR_GRIDFIN_OCF_PREVISAO(bool ordemLida)
{
    guardar(QStringLiteral("F-0233-00028"), QStringLiteral("CARREGAR_GRIDFIN_OCF_PREVISAO"), [this, ordemLida] {
        db::Resultado r;
        if (ordemLida) {
            db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            r = previsaoViva(c, LBLNR_OCF->text().toLongLong());
            c.fechar();
        }
        grades::previsaoDetalhe(*GRIDPCX, r);
        if (r.vazio())
            ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUMA PREVISÃO DA OCF"), QString(), this);
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::CARREGAR_GRIDFLUXO_TRABALHO()
{
    guardar(QStringLiteral("F-0233-00030"), QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] {
        db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT A.NR_FLUXO, A.CTRL, A.NR_CTRL, A.COMENTARIO, A.STATUS_FLX, A.PSE, A.CUS, A.DT_EM, "
                           "A.HR_EM, A.SPS, U.NOME AS USUARIO, Z.STATUS FROM FLUXO_TRABALHO A "
                           "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
                           "LEFT JOIN ztr_status Z ON Z.SPS = A.SPS "
                           "WHERE A.SIT_REG = 'E' AND A.PSE = ? ORDER BY A.NR_FLUXO"),
            {kPseLiberarOcf});
        c.fechar();
        // The step's text lives in the documentation database.
        db::Conexao doc = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
        const std::optional<QString> sel =
            r.vazio() ? std::nullopt
                      : doc.valor(QStringLiteral("SELECT SEL FROM arventis_doc_pse_processo WHERE PSE = ?"),
                                  {kPseLiberarOcf});
        doc.fechar();
        GRIDDADOS->montarDeNovo(kFluxo);
        std::vector<QStringList> linhas;
        for (const db::Linha &l : r) {
            const bool emissao = !l.nulo(u"CUS") && !l.nulo(u"DT_EM") && !l.nulo(u"HR_EM");
            linhas.push_back({l.texto(u"NR_FLUXO"), l.texto(u"CTRL"), l.texto(u"NR_CTRL"), l.texto(u"COMENTARIO"),
                              l.texto(u"STATUS_FLX"), sel ? l.texto(u"PSE") + u'-' + *sel : QString(),
                              emissao ? l.texto(u"USUARIO") + u'-' + grades::data(l, u"DT_EM") + u'-'
                                            + l.texto(u"HR_EM").left(5)
                                      : QString(),
                              l.texto(u"STATUS")});
        }
        GRIDDADOS->adicionarLinhas(linhas);
        GRIDDADOS->show();
    });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_CMER::MOSTRAR_STATUS_PROCESSO()
{
    if (LBLSPS.isEmpty())
        return;
    const qint32 sps = LBLSPS.toInt();
    LBLSTATUSARVENTIS->setText(db::OBTER_STATUS(QStringLiteral("ARVENTIS"), sps));
    const QString etapas = verificacoes::OBTER_DESCRICAO_STATUS_PROCESSO(sps);
    for (int i = 0; i < verificacoes::kEtapasProcesso && i < etapas.size(); ++i) {
        const QColor cor = verificacoes::corDaEtapa(etapas.at(i));
        if (!cor.isValid())
            continue;
        QLabel *caixa = LBLMS[static_cast<size_t>(i)];
        caixa->setAutoFillBackground(true);
        QPalette p = caixa->palette();
        p.setColor(QPalette::Window, cor);
        caixa->setPalette(p);
    }
    LBLSTATUSPARADO->setText(etapas.mid(verificacoes::kEtapasProcesso, 40));
    QFont f = LBLSTATUSARVENTIS->font();
    f.setPointSize(LBLSTATUSARVENTIS->text().size() >= 55 ? 8 : 10);
    LBLSTATUSARVENTIS->setFont(f);
    if (LBLSTATUSPARADO->text().size() > 20) {
        QFont g = LBLSTATUSPARADO->font();
        g.setPointSize(8);
        LBLSTATUSPARADO->setFont(g);
    }
}

} // namespace arv::compras
