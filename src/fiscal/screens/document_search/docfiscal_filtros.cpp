// The document search's event rules: the buttons, the model, issuer and direction
// choices that reshape the first tab, the NF-e attribute filters, the party
// pick-list and the date block.

#include "fiscal/screens/document_search/fiscal_frmdetalhe_docfiscal.h"

#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/records/tipos_parte.h"
#include "core/ui/avisos.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/preencher_combo.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace arv::fiscal {

namespace modo = ui::modo;

namespace {

QString nomeDoTipo(qint32 idtRS)
{
    const db::TipoParte *t = db::tipoParte(idtRS);
    return t ? t->nome.toString() : QString();
}

// What an issuer choice offers for a model: the party types and the kinds of number.
struct CasoEmissor {
    qint32 modelo;
    QStringView emissor;
    std::initializer_list<qint32> tiposParte;
    qint32 tipoEscolhido;
    std::initializer_list<QStringView> tiposBusca;
    QStringView buscaEscolhida;
};

const CasoEmissor kCasos[] = {
    {55, u"0", {1}, 1, {u"Chave Acesso", u"NR DF", u"NR NFS", u"NR FISCAL", u"RMX"}, u"NR DF"},
    {3, u"0", {1}, 1, {u"Chave Acesso", u"NR DF", u"NR NFA", u"NR FISCAL", u"RMX"}, u"NR DF"},
    {55, u"1", {4}, 4, {u"NR DF", u"NR NFE", u"NR FISCAL", u"Chave Acesso", u"RMR"}, u"NR DF"},
    {3, u"1", {4}, 4, {u"NR DF", u"NR NFA", u"NR FISCAL", u"Chave Acesso", u"RMR"}, u"NR DF"},
    {99, u"0", {1, 3}, 1, {u"NR NFSe", u"NR PRNFSe", u"NR RECEITA"}, u"NR NFSe"},
    {99, u"1", {4, 26}, 26, {u"NR NFSe", u"NR LCDF", u"NR DESPESA"}, u"NR NFSe"},
};

} // namespace

void FISCAL_FRMDETALHE_DOCFISCAL::ligar()
{
    auto aoClicar = [this](QPushButton *b, const QString &tag, const QString &nome, std::function<void()> acao) {
        connect(b, &QPushButton::clicked, this, [this, tag, nome, acao] { guardar(tag, nome, acao); });
    };
    aoClicar(BTPESQUISAR, QStringLiteral("T-0166-00510"), QStringLiteral("BTPESQUISAR_Click "),
             [this] { BTPESQUISAR_Click(); });
    aoClicar(BtCancelar, etiqueta(ui::proc::BtCancelar_Click), QStringLiteral("BtCancelar_Click"),
             [this] { BtCancelar_Click(); });
    aoClicar(BtSair, etiqueta(ui::proc::BTSAIR_Click), QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); });
    aoClicar(BTAJUDA, etiqueta(ui::proc::BTAJUDA_Click), QStringLiteral("BTAJUDA_Click"),
             [this] { BTAJUDA_Click(); });

    connect(CMBTIPODOC, &QComboBox::activated, this,
            [this] { guardar(QStringLiteral("T-0166-00519"), QStringLiteral("CMBTIPODOC_Click "), [this] {
                         CMBTIPODOC_Click();
                     }); });
    auto enter = [this](QLineEdit *caixa, const QString &tag, const QString &nome, std::function<void()> acao) {
        ui::eventos::regraTecla(caixa, [this, tag, nome, acao](QKeyEvent *k) {
            if (ui::eventos::codigoTecla(k) != 13)
                return false;
            guardar(tag, nome, acao);
            return true;
        });
    };
    enter(TXTNUMERO, QStringLiteral("T-0166-00520"), QStringLiteral("TXTNUMERO_KeyPress"),
          [this] { TXTNUMERO_KeyPress(); });
    enter(TXTCHAVE_PESQUISA, QStringLiteral("T-0681-00525"), QStringLiteral("TXTCHAVE_PESQUISA_KeyPress "),
          [this] { TXTCHAVE_PESQUISA_KeyPress(); });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(QStringLiteral("T-0166-00836"), QStringLiteral("GRIDDADOS_Click"),
                [this, linha] { GRIDDADOS_Click(linha + 1); });
    });

    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0248-00500"), QStringLiteral("CMBORDENAR_Click"), [this] {
            if (!CMBORDENAR->currentText().isEmpty())
                ATUALIZAR_PESQUISA();
        });
    });
    ui::eventos::aoClicar(LBLMORDENAR, [this] {
        guardar(QStringLiteral("F-0248-00501"), QStringLiteral("LBLMORDENAR_Click"), [this] {
            CMBORDENAR->setCurrentIndex(-1);
            CMBORDENAR->setFocus();
        });
    });

    ligarDatas({.etiquetas = etiquetasNumeradas(QStringLiteral("F-0248-"),
                                                {Evento::CMBFILTRO_Click, Evento::CMBDATA_Click,
                                                 Evento::LBLMFILTRAR_Click, Evento::LBLMSEL_Click,
                                                 Evento::LBLMDATA_Click, Evento::LBLINICIO_Click, Evento::LBLFIM_Click,
                                                 Evento::MSKDATA_KeyPress, Evento::MSKDATA_LostFocus,
                                                 Evento::MSKDATAINICIO_KeyPress, Evento::MSKDATAINICIO_LostFocus,
                                                 Evento::MSKDATAFIM_KeyPress, Evento::MSKDATAFIM_LostFocus}),
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                // Ready for the digits: the cursor waits at the box's first free position.
                .foco = Qt::TabFocusReason,
                .teclasDoBloco = true,
                .digitarAtualiza = true});
    ligarFiltros();
    ligarParte();
}

void FISCAL_FRMDETALHE_DOCFISCAL::ATUALIZAR_PESQUISA()
{
    guardar(QStringLiteral("T-0166-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] { BTPESQUISAR->show(); });
}

// ---- Model, issuer and direction -------------------------------------------------------------

void FISCAL_FRMDETALHE_DOCFISCAL::tiposDeBusca(const QStringList &tipos, const QString &escolhido)
{
    CMBTIPODOC->clear();
    CMBTIPODOC->addItems(tipos);
    CMBTIPODOC->setCurrentIndex(CMBTIPODOC->findText(escolhido));
}

void FISCAL_FRMDETALHE_DOCFISCAL::escolherModelo(const QString &modelo)
{
    if (modelo.isEmpty())
        return;
    LBLMTIPO_NF->hide();
    CMBTIPO_NF->hide();
    LBLIDmDF = QString::number(db::OBTER_CODIGO(modelo, QStringLiteral("fiscalztr_modelodocfiscal"),
                                                QStringLiteral("MODELO_FISCAL"), QStringLiteral("IDmDF")));
    LBLmDF->setText(db::OBTER_CAMPO(LBLIDmDF, QStringLiteral("fiscalztr_modelodocfiscal"), QStringLiteral("IDmDF"),
                                    QStringLiteral("mDF")));
    if (modeloNfe(LBLIDmDF.toInt())) {
        LBLMTIPO_NF->show();
        CMBTIPO_NF->show();
    }
    FRACHAVE_ACESSO->hide();
    emissorGuardado();
}

void FISCAL_FRMDETALHE_DOCFISCAL::modeloGuardado(const QString &modelo)
{
    guardar(QStringLiteral("T-0166-05178"), QStringLiteral("CMBMODELOFISCAL_Click"),
            [this, &modelo] { escolherModelo(modelo); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::emissorGuardado()
{
    guardar(QStringLiteral("T-0166-05164"), QStringLiteral("CMBIDENTIFICAO_EMISSOR_Click"),
            [this] { CMBIDENTIFICAO_EMISSOR_Click(); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBIDENTIFICAO_EMISSOR_Click()
{
    // An empty issuer, or one its table does not hold, reads as the company's own.
    LBLIDF_EM = QString::number(db::OBTER_CODIGO(CMBIDENTIFICAO_EMISSOR->currentText(),
                                                 QStringLiteral("fiscalztr_idf_em"),
                                                 QStringLiteral("IDENTIFICAO_EMISSOR"), QStringLiteral("IDF_EM")));
    const CasoEmissor *caso = nullptr;
    for (const CasoEmissor &c : kCasos)
        if (QString::number(c.modelo) == LBLIDmDF && c.emissor == LBLIDF_EM)
            caso = &c;
    if (!caso)
        return;
    if (modeloNfe(caso->modelo)) {
        const QString saida = QStringLiteral("1-Saida");
        if (LBLIDF_EM == u"0") {
            CMBTIPO_NF->setEnabled(true);
            ui::PREENCHER_COMBO(CMBTIPO_NF, QStringLiteral("fiscalztr_tpnf"), QStringLiteral("TIPO_NF"));
            if (CMBTIPO_NF->count() == 0)
                CMBTIPO_NF->addItems({QStringLiteral("0-Entrada"), saida});
        }
        // Another party's document is always an exit of its issuer.
        LBLtpNF = QStringLiteral("1");
        CMBTIPO_NF->setCurrentIndex(CMBTIPO_NF->findText(saida));
        CMBTIPO_NF->setEnabled(LBLIDF_EM == u"0");
    }
    // A party chosen for the other issuer is given up with the types it came from.
    esquecerParte();
    QStringList tipos;
    for (qint32 t : caso->tiposParte)
        tipos << nomeDoTipo(t);
    PAINEL->definirTipos(tipos);
    PAINEL->CMBTIPORAZAO->setCurrentIndex(PAINEL->CMBTIPORAZAO->findText(nomeDoTipo(caso->tipoEscolhido)));
    PAINEL->CMBTIPORAZAO_Click();
    QStringList busca;
    for (QStringView t : caso->tiposBusca)
        busca << t.toString();
    tiposDeBusca(busca, caso->buscaEscolhida.toString());
    CMBTIPODOC_Click();
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBTIPO_NF_Click()
{
    const QString texto = CMBTIPO_NF->currentText();
    if (texto.isEmpty())
        return;
    if (texto == u"0-Entrada")
        LBLtpNF = QStringLiteral("0");
    else if (texto == u"1-Saida")
        LBLtpNF = QStringLiteral("1");
    preencherNaturezas();
    tiposDeBusca({QStringLiteral("NR DF"), QStringLiteral("NR FISCAL"),
                  LBLtpNF == u"1" ? QStringLiteral("RMX") : QStringLiteral("RMR")},
                 QStringLiteral("NR DF"));
    // The boxes follow the kind now chosen (the access key is no longer offered).
    CMBTIPODOC_Click();
}

void FISCAL_FRMDETALHE_DOCFISCAL::preencherNaturezas()
{
    const qint32 direcao = LBLtpNF.toInt();
    if (!LBLFinNFe.isEmpty()) {
        ui::PREENCHER_COMBO_NATUREZA_OPERACAO(CMBNATUREZA_OPERACAO, direcao, LBLFinNFe.toInt());
        return;
    }
    // No purpose chosen: the natures of the direction, whatever their purpose.
    CMBNATUREZA_OPERACAO->clear();
    CMBNATUREZA_OPERACAO->addItems(
        db::lerLista(QStringLiteral("ARVENTIS"),
                     QStringLiteral("SELECT NATUREZA_OPERACAO FROM fiscalztr_natoperacao WHERE SIT_REG = 'E' "
                                    "AND tpNF = ? ORDER BY NATUREZA_OPERACAO"),
                     {direcao}, false)
            .valor);
    CMBNATUREZA_OPERACAO->setCurrentIndex(-1);
}

// ---- The NF-e attribute filters --------------------------------------------------------------

void FISCAL_FRMDETALHE_DOCFISCAL::CMBFINALIDADE_Click()
{
    if (CMBFINALIDADE->currentText().isEmpty())
        return;
    LBLFinNFe = QString::number(db::OBTER_CODIGO(CMBFINALIDADE->currentText(), QStringLiteral("fiscalztr_nfe_finalidade"),
                                                 QStringLiteral("NOME_FINNFe"), QStringLiteral("finNFe")));
    preencherNaturezas();
    ATUALIZAR_PESQUISA();
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBTIPO_OPFE_Click()
{
    const QString tipo = CMBTIPO_OPFE->currentText();
    if (tipo.isEmpty() || tipo == u"TODOS")
        return;
    LBLIDtOFE = QString::number(db::OBTER_CODIGO(tipo, QStringLiteral("fiscalztr_ofe_idtipo"), QStringLiteral("TIPO_OFE"),
                                                 QStringLiteral("IDtOFE")));
    ui::PREENCHER_COMBO_FILTRO(CMBOPERACAO_ESPECIFICA, QStringLiteral("fiscalztr_ofe"),
                               QStringLiteral("OPERACAO_ESPECIFICA"), QStringLiteral("IDtOFE"), LBLIDtOFE);
    // The type the list shows the operations of, kept past its caption's click.
    CMBOPERACAO_ESPECIFICA->setProperty(docfiscal::kTipoDaLista, LBLIDtOFE);
    // The refilled list shows no operation: the code behind it goes too, or the
    // search would narrow by an operation no longer in sight. The list on show was
    // narrowed by it, so the search is offered again.
    const bool comOperacao = !LBLOFE.isEmpty();
    LBLOFE.clear();
    if (comOperacao)
        ATUALIZAR_PESQUISA();
}

void FISCAL_FRMDETALHE_DOCFISCAL::ligarFiltros()
{
    auto escolha = [this](QComboBox *c, const char *tag, const char *nome, std::function<void()> acao) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        connect(c, &QComboBox::activated, this, [this, t, n, acao] { guardar(t, n, acao); });
    };
    auto legenda = [this](QLabel *l, const char *tag, const char *nome, std::function<void()> acao) {
        const QString t = QString::fromLatin1(tag), n = QString::fromLatin1(nome);
        ui::eventos::aoClicar(l, [this, t, n, acao] { guardar(t, n, acao); });
    };
    // A plain filter: its choice keeps the code of the chosen text, a click on its
    // caption turns it off.
    auto filtro = [this, escolha, legenda](QComboBox *c, QLabel *rotulo, std::function<void(const QString &)> guardarCodigo,
                                           const char *tabela, const char *colunaTexto, const char *colunaCodigo,
                                           const char *tagEscolha, const char *nomeEscolha, const char *tagLegenda,
                                           const char *nomeLegenda) {
        const QString t = QString::fromLatin1(tabela), ct = QString::fromLatin1(colunaTexto),
                      cc = QString::fromLatin1(colunaCodigo);
        escolha(c, tagEscolha, nomeEscolha, [this, c, guardarCodigo, t, ct, cc] {
            if (c->currentText().isEmpty())
                return;
            guardarCodigo(QString::number(db::OBTER_CODIGO(c->currentText(), t, ct, cc)));
            ATUALIZAR_PESQUISA();
        });
        legenda(rotulo, tagLegenda, nomeLegenda, [this, c, guardarCodigo] {
            c->setCurrentIndex(-1);
            guardarCodigo(QString());
            ATUALIZAR_PESQUISA();
        });
    };
    auto em = [](QString &codigo) { return [&codigo](const QString &v) { codigo = v; }; };

    filtro(CMBTIPODE_EMISSAONFe, LBLMFORMADEEMI, em(LBLtpEmis), "fiscalztr_nfe_tpemis", "TIPODE_EMISSAONFe", "tpEmis",
           "T-0166-05161", "CMBTIPODE_EMISSAONFe_Click", "T-0166-05160", "LBLMFORMADEEMI_Click");
    filtro(CMBDESTINO_OPERACAO, LBLMDESTOP, em(LBLidDest), "fiscalztr_nfe_iddest", "DESTINO_OPERACAO", "idDest",
           "T-0166-05168", "CMBDESTINO_OPERACAO_Click", "T-0166-05167", "LBLMDESTOP_Click");
    filtro(CMBNOME_PRENOTA, LBLMTIPOPRENOTA, em(LBLPRNF), "ztr_prenota", "NOME_PRENOTA", "PRNF", "T-0166-05172",
           "CMBNOME_PRENOTA_Click", "T-0166-05171", "LBLMTIPOPRENOTA_Click");
    filtro(CMBSITUACAO_DF, LBLMSITDF, em(LBLIDsitDF), "fiscalztr_sitdf", "SITUACAO", "IDsitDF", "T-0166-05180",
           "CMBSITUACAO_DF_Click", "T-0166-05179", "LBLMSITDF_Click");
    filtro(CMBNATUREZA_OPERACAO, LBLMNATUREZAOP, [this](const QString &v) { LBLCNOP->setText(v); },
           "fiscalztr_natoperacao", "NATUREZA_OPERACAO", "CNOP", "T-0166-05182", "CMBNATUREZA_OPERACAO_Click",
           "T-0166-05180", "LBLMNATUREZAOP_Click");
    escolha(CMBOPERACAO_ESPECIFICA, "T-0166-05176", "CMBOPERACAO_ESPECIFICA_Click", [this] {
        if (CMBOPERACAO_ESPECIFICA->currentText().isEmpty())
            return;
        // The operation of the type its list was filled for, not another type's of the same text.
        LBLOFE = QString::number(db::OBTER_CODIGO_FILTRO(CMBOPERACAO_ESPECIFICA->currentText(),
                                                         QStringLiteral("fiscalztr_ofe"),
                                                         QStringLiteral("OPERACAO_ESPECIFICA"), QStringLiteral("OFE"),
                                                         QStringLiteral("IDtOFE"),
                                                         CMBOPERACAO_ESPECIFICA->property(docfiscal::kTipoDaLista).toString()));
        ATUALIZAR_PESQUISA();
    });
    escolha(CMBSTATUS_ARVENTIS, "T-0166-05999", "CMBSTATUS_ARVENTIS_Click", [this] {
        if (CMBSTATUS_ARVENTIS->currentText().isEmpty())
            return;
        LBLSPS = QString::number(db::OBTER_CODIGO(CMBSTATUS_ARVENTIS->currentText(), QStringLiteral("ztr_status_fiscal"),
                                                  QStringLiteral("status"), QStringLiteral("sps")));
        ATUALIZAR_PESQUISA();
    });
    escolha(CMBFINALIDADE, "T-0166-05170", "CMBFINALIDADE_Click", [this] { CMBFINALIDADE_Click(); });
    escolha(CMBTIPO_OPFE, "T-0166-05175", "CMBTIPO_OPFE_Click", [this] { CMBTIPO_OPFE_Click(); });
    legenda(LBLMFINALIDADE, "T-0166-05169", "LBLMFINALIDADE_Click", [this] {
        CMBFINALIDADE->setCurrentIndex(-1);
        LBLFinNFe.clear();
        ATUALIZAR_PESQUISA();
    });
    legenda(LBLMTIPOOFE, "T-0166-05174", "LBLMTIPOOFE_Click", [this] {
        CMBTIPO_OPFE->setCurrentIndex(-1);
        LBLIDtOFE.clear();
        ATUALIZAR_PESQUISA();
    });
    // The operation's caption clears both its texts but keeps the type the list was narrowed by.
    legenda(LBLMOFE, "T-0166-05173", "LBLMOFE_Click", [this] {
        CMBOPERACAO_ESPECIFICA->setCurrentIndex(-1);
        CMBTIPO_OPFE->setCurrentIndex(-1);
        LBLOFE.clear();
        ATUALIZAR_PESQUISA();
    });
    // The status caption turns its filter off and offers the search again, as every
    // caption does: the list on show was narrowed by the status.
    legenda(LBLMSTATUS, "T-0166-05998", "LBLMSTATUS_Click", [this] {
        CMBSTATUS_ARVENTIS->setCurrentIndex(-1);
        LBLSPS.clear();
        ATUALIZAR_PESQUISA();
    });

    // The model, the issuer and the direction decide where the list looks: one chosen
    // by the user after a search offers the search again (the set-up runs the same
    // handlers with no search to offer).
    connect(CMBMODELOFISCAL, &QComboBox::activated, this, [this] {
        modeloGuardado(CMBMODELOFISCAL->currentText());
        if (!CMBMODELOFISCAL->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    connect(CMBIDENTIFICAO_EMISSOR, &QComboBox::activated, this, [this] {
        emissorGuardado();
        ATUALIZAR_PESQUISA();
    });
    escolha(CMBTIPO_NF, "T-0166-05166", "CMBTIPO_NF_Click", [this] {
        CMBTIPO_NF_Click();
        if (!CMBTIPO_NF->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
}

// ---- The party pick-list ---------------------------------------------------------------------

void FISCAL_FRMDETALHE_DOCFISCAL::esquecerParte()
{
    PAINEL->limpar();
    PAINEL->FRAMOSTRARRS->hide();
    PAINEL->FRARAZAO->show();
}

void FISCAL_FRMDETALHE_DOCFISCAL::ligarParte()
{
    ui::eventos::semDigitacao(PAINEL->CMBTIPORAZAO);
    // The type choice has no tag of its own: the registry records it as untagged.
    connect(PAINEL->CMBTIPORAZAO, &QComboBox::activated, this,
            [this] { guardar(QString(), QStringLiteral("CMBTIPORAZAO_Click"), [this] { PAINEL->CMBTIPORAZAO_Click(); }); });
    connect(PAINEL->CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0248-00529"), QStringLiteral("CMBRAZAOSOCIAL_Click"),
                [this] { PAINEL->CMBRAZAOSOCIAL_Click(); });
    });
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] {
        BtCancelar->show();
        ATUALIZAR_PESQUISA();
    });
    // A party given up asks for a new search: the button hidden after the last one
    // comes back, or no list without the party could be asked for.
    const auto LBLRAZAOSOCIAL_Click = [this] {
        guardar(QStringLiteral("F-0248-00530"), QStringLiteral("LBLRAZAOSOCIAL_Click"), [this] {
            partes::reiniciarFiltroParte(*PAINEL);
            ATUALIZAR_PESQUISA();
        });
    };
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [LBLRAZAOSOCIAL_Click](QLabel *) {
        LBLRAZAOSOCIAL_Click();
    });
    // The type's caption clears as the chosen name does, by running its handler,
    // whose own trap records what fails in it.
    ui::eventos::aoClicar(PAINEL->LBLMTIPORAZAO, [this, LBLRAZAOSOCIAL_Click] {
        guardar(QStringLiteral("F-0248-00528"), QStringLiteral("LBLTIPORS_Click"), LBLRAZAOSOCIAL_Click);
    });
}

} // namespace arv::fiscal
