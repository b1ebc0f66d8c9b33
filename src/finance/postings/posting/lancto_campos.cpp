// The field handlers of the party and posting pages: their wiring, the key rules
// of the whole window, the party search and choice, and the posting's value,
// currency, type, fiscal model, statistics code and document. The payment page,
// the accounts and the search panel have their own lancto_*.cpp files.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/records/documentacao.h"
#include "core/text/dinheiro.h"
#include "core/text/numero_texto.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/texto_invalido.h"
#include "finance/ledger/tipos_razao.h"
#include "finance/openers/aberturas.h"
#include "finance/postings/posting/lancto_interno.h"
#include "finance/postings/posting/pesquisa_razao.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace arv::lancamentos {

using namespace lancto_tela;

namespace {

// Procedure numbers under which the shared party search runs its handlers here.
constexpr int kCarregar = 1058, kAjustar = 1057, kEscolher = 1067, kTecla = 1055, kMudanca = 1053,
              kOpcaoFim = 1060, kOpcaoQualquer = 1061, kOpcaoComeco = 1062;

} // namespace

// ---- wiring ---------------------------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::ligarEventos()
{
    auto ligar = [this](auto *emissor, auto sinal, const QString &tag, const QString &nome, void (FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::*h)()) {
        connect(emissor, sinal, this, [this, tag, nome, h] { guardar(tag, nome, [this, h] { (this->*h)(); }); });
    };
    auto link = [this](QLabel *l, const QString &tag, const QString &nome, std::function<void()> acao) {
        connect(l, &QLabel::linkActivated, this, [this, tag, nome, acao] { guardar(tag, nome, acao); });
    };

    // Party search: the shared search runs its handlers under this screen's tags.
    renomearProcedimento(kCarregar, QStringLiteral("F-0493-00058"), QStringLiteral("CARREGAR_GRIDSELRAZAO"));
    renomearProcedimento(kAjustar, QStringLiteral("F-0493-00057"), QStringLiteral("AJUSTAR_GRIDSELRAZAO"));
    renomearProcedimento(kEscolher, QStringLiteral("F-0493-00067"), QStringLiteral("GRIDRAZAO_Click"));
    renomearProcedimento(kTecla, QStringLiteral("F-0493-00055"), QStringLiteral("TXTPESQUISA_KeyPress"));
    renomearProcedimento(kMudanca, QStringLiteral("F-0493-00053"), QStringLiteral("TXTPESQUISA_Change"));
    // The position options have no tag of their own: trapped untagged.
    renomearProcedimento(kOpcaoFim, QString(), QStringLiteral("OPTFIM_Click"));
    renomearProcedimento(kOpcaoQualquer, QString(), QStringLiteral("OPTQQPARTE_Click"));
    renomearProcedimento(kOpcaoComeco, QString(), QStringLiteral("OPTCOMECA_Click"));
    partes::ProcedimentosPesquisa p;
    p.carregar = kCarregar;
    p.ajustar = kAjustar;
    p.escolher = kEscolher;
    p.teclaPesquisa = kTecla;
    p.mudancaPesquisa = kMudanca;
    p.opcaoFim = kOpcaoFim;
    p.opcaoQualquerParte = kOpcaoQualquer;
    p.opcaoComeco = kOpcaoComeco;
    PESQUISA_RAZAO->vincular(this, p);
    // Every party found is listed: this search has no row limit. A typed "%" or
    // "_" keeps its pattern meaning; the text is still bound as a value.
    PESQUISA_RAZAO->definirLimite(0);
    PESQUISA_RAZAO->definirCuringas(true);
    connect(PESQUISA_RAZAO, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &parte) { GRIDRAZAO_Click(parte); });
    connect(CMBTIPO_RS, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0493-00059"), QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPO_RS_Click(); });
    });
    // The search reads whatever kind the box shows, chosen or typed.
    connect(CMBTIPO_RS, &QComboBox::currentTextChanged, this, [this] { configurarPesquisa(); });
    link(LBLRAZAO_SOCIAL, QStringLiteral("F-0493-00054"), QStringLiteral("LBLRAZAOSOCIAL_Click "),
         [this] { LBLRAZAO_SOCIAL_Click(); });
    // The search frames' two captions run under this screen's guard, the party's and
    // the accounts' of step 4220 alike.
    for (ui::QuadroBusca *q : {FRAGRID, FRAGRID_CONTA}) {
        if (q->LBLLIMPARPESQUISA) {
            disconnect(q->LBLLIMPARPESQUISA, &QLabel::linkActivated, q, nullptr);
            link(q->LBLLIMPARPESQUISA, QStringLiteral("F-0493-00056"), QStringLiteral("LBLLIMPARPESQUISA_Click"),
                 [q] { q->limpar(); });
        }
        if (q->LBLMNOME) {
            disconnect(q->LBLMNOME, &QLabel::linkActivated, q, nullptr);
            link(q->LBLMNOME, QStringLiteral("F-0493-00074"), QStringLiteral("LBLMNOMECLIENTE_Click"),
                 [q] { q->alternarDisparo(); });
        }
    }

    // The account list of step 4220.
    connect(FRAGRID_CONTA, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(QStringLiteral("F-0493-00055"), QStringLiteral("TXTPESQUISA_KeyPress"),
                [this] { CARREGAR_GRIDCONTACORRENTE(); });
    });
    connect(FRAGRID_CONTA, &ui::QuadroBusca::textoMudou, this, [this] {
        guardar(QStringLiteral("F-0493-00053"), QStringLiteral("TXTPESQUISA_Change"),
                [this] { CARREGAR_GRIDCONTACORRENTE(); });
    });
    connect(GRIDCONTA, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(QStringLiteral("F-0493-00067"), QStringLiteral("GRIDRAZAO_Click"), [this] { GRIDCONTA_Click(); });
    });
    for (QRadioButton *o : {OPTFISICA, OPTJURIDICA})
        connect(o, &QRadioButton::clicked, this, [this] {
            guardar(QStringLiteral("X-0706-00037"), QStringLiteral("CARREGAR_GRIDCONTACORRENTE "),
                    [this] { CARREGAR_GRIDCONTACORRENTE(); });
        });

    // The chosen party.
    connect(BTCARREGARRAZAO, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0493-00075"), QStringLiteral("BTCARREGARRAZAO_Click "),
                [this] { BTCARREGARRAZAO_Click(); });
    });
    connect(BTSACADO, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0493-00075"), QStringLiteral("BTSACADO_Click"), [this] { BTSACADO_Click(); });
    });
    ligar(BTCONTABIL, &QPushButton::clicked, QStringLiteral("F-0067-00021"), QStringLiteral("BTCONTABIL_Click "),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTCONTABIL_Click);
    ligar(BTDESPESA_SERV, &QPushButton::clicked, QStringLiteral("D-0157-00100"), QStringLiteral("BTGARANTIA_Click"),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTDESPESA_SERV_Click);

    // Posting, currency, type, model and statistics.
    ligar(CMBTIPO_RECDESP, &QComboBox::activated, QStringLiteral("X-0706-00003"),
          QStringLiteral("CMBTIPO_RECDESP_Click "), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_RECDESP_Click);
    connect(CMBMOEDA_ORIGINAL, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("X-0706-00003"), QStringLiteral("CMBMOEDA_ORIGINAL_Click "), [this] {
            CMBMOEDA_ORIGINAL_Click();
            // A currency picked here is booked at its quotation.
            const auto indice = cotacaoMoeda(static_cast<qint32>(db::chaveNumerica(LBLcMO).value_or(0)));
            LBLCFMO->setText(indice && *indice > texto::Taxa() ? indice->formatar() : QString());
        });
    });
    ligar(CMBMODELOFISCAL, &QComboBox::activated, QStringLiteral("F-0493-00026"),
          QStringLiteral("CMBMODELOFISCAL_Click"), &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELOFISCAL_Click);
    ligar(CMBCCSP, &QComboBox::activated, QStringLiteral("X-0706-00103"), QStringLiteral("CMBCCSP_Click "),
          &FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBCCSP_Click);
    ui::marcarCaixaValor(TXTvValor);
    instalarRegraTecla(TXTvValor, [this](QKeyEvent *k) {
        bool descartar = false;
        guardar(QStringLiteral("X-0706-00029"), QStringLiteral("TXTvLANCTO_KeyPress "),
                [&] { descartar = TXTvValor_Tecla(codigoTecla(k)); });
        return descartar;
    });
    filtrosSaida_.push_back(instalarAoSair(TXTvValor, [this] {
        guardar(QStringLiteral("X-0706-00033"), QStringLiteral("TXTvLANCTO_LostFocus "),
                [this] { TXTvValor_LostFocus(); });
    }));
    filtrosSaida_.push_back(instalarAoSair(TXTDOCUMENTO, [this] {
        // No tag of its own: trapped untagged.
        guardar(QString(), QStringLiteral("TXTDOCUMENTO_LostFocus"),
                [this] { TXTDOCUMENTO_LostFocus(); });
    }));
    ui::filtros::semVirgulaPonto(TXTDOCUMENTO);
    instalarRegraTecla(TXTOBSERVACAO, [](QKeyEvent *k) { return codigoTecla(k) == '.'; });
    ui::filtros::somenteDigitos(TXTNR_DF);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::aplicarRegrasTeclas()
{
    // Letters typed anywhere in the window are capitals.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!qobject_cast<ui::CaixaMascara *>(e))
            ui::filtros::maiusculas(e);
    // A key typed in a list reaches the list, which hands it to its line box past
    // that box's own rules.
    for (QComboBox *c : findChildren<QComboBox *>())
        if (c->isEditable())
            ui::filtros::maiusculas(c);
    // Lists that are chosen from, never typed into.
    for (QComboBox *c : {CMBMODELO_PAGTO, CMBMODELO_NFFATURA, CMBFILTRO, CMBDATA, CMBANO, CMBPB, CMBOPCAO_PESQUISA,
                         CMBGRID, CMBORDENAR_LOTE, CMBJUSTIFICATIVA})
        instalarRegraTecla(c, [](QKeyEvent *k) { return codigoTecla(k) != 0 && codigoTecla(k) != 8; });
    // The account name drops every key, Backspace included, under its own handler's tag.
    instalarRegraTecla(CMBNOME_CONTA, [this](QKeyEvent *k) {
        bool descartar = false;
        guardar(QStringLiteral("F-518-05092"), QStringLiteral("CMBNOME_CONTA_KeyPress"),
                [&] { descartar = codigoTecla(k) != 0; });
        return descartar;
    });
}

bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::eventFilter(QObject *alvo, QEvent *e)
{
    // The clickable captions of the account detail and of the search panel's party.
    if (e->type() == QEvent::MouseButtonRelease) {
        const QStringList clique = alvo->property("clique").toStringList();
        if (clique.size() == 2) {
            guardar(clique[0], clique[1], [this, alvo] {
                if (alvo == LBLRAZAOSOCIAL)
                    LBLRAZAOSOCIAL_Click();
                else
                    escolherOutraConta();
            });
            return true;
        }
    }
    return Tela::eventFilter(alvo, e);
}

// ---- party search (page 0) -----------------------------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::AJUSTAR_GRIDSELRAZAO()
{
    BTCARREGARRAZAO->hide();
    PESQUISA_RAZAO->AJUSTAR_GRIDSELRAZAO();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_RS_Click()
{
    const QString nome = CMBTIPO_RS->currentText();
    if (nome.isEmpty())
        return;
    // The code the party-type table holds for the name ("0" when it has none).
    LBLIDtRS = QString::number(
        db::OBTER_CODIGO(nome, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
    configurarPesquisa();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::configurarPesquisa()
{
    // The search reads the register of the kind in the box; without a kind of the
    // table there is nothing to search and the box waits for one.
    const TipoRazao *t = tipoRazaoPorNome(CMBTIPO_RS->currentText());
    const qint32 codigo = PRC.value_or(0);
    const qint32 pse = PSE.value_or(0);
    if (t)
        PESQUISA_RAZAO->definirRegistro(registroDoTipo(*t));
    PESQUISA_RAZAO->definirCondicoes(condicoesDoModo(codigo, pse));
    PESQUISA_RAZAO->definirCelulas(
        [codigo, pse](const partes::ParteEncontrada &p) { return celulasRazao(p, codigo, pse); });
    FRAGRID->setEnabled(t != nullptr);
    TXTPESQUISA->setPlaceholderText(t ? QString() : QStringLiteral("ESCOLHA O TIPO DE RAZAO"));
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::atualizarPeriodoFiscal()
{
    const qint32 n = db::OBTER_AEF_STATUS(806);
    LBLnAEF = QString::number(n);
    // "##/##": two digits of year, a slash, two digits of month.
    const QString aamm = QString::number(db::OBTER_AEF_AAMM(n));
    LBLAAMM = aamm == u"0" ? QStringLiteral("/") : aamm.left(aamm.size() - 2) + u'/' + aamm.right(2);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::GRIDRAZAO_Click(const partes::ParteEncontrada &parte)
{
    atualizarPeriodoFiscal();
    if (OPTPESQ_NOME->isChecked() && TXTPESQUISA->text().isEmpty())
        return;
    LBLCRS = QString::number(parte.CRS);
    LBLRAZAO_SOCIAL->setText(GRIDRAZAO->texto(GRIDRAZAO->linhaAtual(), 1));
    // The row's own party type travels with it.
    LBLIDtRS = parte.IDtRS.value_or(QString());
    if (PRC == prc::DF_DESPESA && PSE != 2751) {
        const db::Verificacao v = OBTER_IDERS(static_cast<qint32>(db::chaveNumerica(LBLIDtRS).value_or(0)), parte.CRS,
                                              PSE.value_or(0));
        if (!ui::aceitar(v, this))
            return;
    }
    VALIDAR_STATUS();
    fecharEscolha();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::GRIDCONTA_Click()
{
    if (GRIDCONTA->linhaAtual() < 1)
        return;
    atualizarPeriodoFiscal();
    LBLcCTA = GRIDCONTA->texto(GRIDCONTA->linhaAtual(), 0);
    guardar(QStringLiteral("F-0050-00101"), QStringLiteral("MOSTRAR_CTABANCARIA"), [this] { MOSTRAR_CTABANCARIA(); });
    fecharEscolha();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::fecharEscolha()
{
    FRAOPCSTRAZAO->hide();
    botao(Botao::BtCancelar)->show();
    BTCARREGARRAZAO->show();
    BTSACADO->show();
    LBLAJUDA->setText(ajuda::RAZAO_ESCOLHIDA);
    GRIDRAZAO->hide();
    GRIDCONTA->hide();
    BTCARREGARRAZAO->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLRAZAO_SOCIAL_Click()
{
    BTSACADO->hide();
    FRAOPCSTRAZAO->show();
    FRAGRID->show();
    AJUSTAR_GRIDSELRAZAO();
    PESQUISA_RAZAO->limpar();
    GRIDRAZAO->show();
    // The account list of step 4220 comes back empty: the next search fills it.
    if (PSE == 4220) {
        GRIDCONTA->limparDados();
        FRAGRID_CONTA->limpar();
        GRIDCONTA->show();
    }
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTCARREGARRAZAO_Click()
{
    if (!consistir())
        return;
    reiniciarEm(palavra::INCLUIR);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTSACADO_Click()
{
    // The party viewer shows the party chosen here, read only, and hands nothing back.
    aberturas::DetalheRazao d;
    d.papel = QStringLiteral("RAZAO SOCIAL-LANÇAMENTO");
    if (const auto tipo = db::chaveNumerica(LBLIDtRS))
        d.IDtRS = static_cast<qint32>(*tipo);
    d.CRS = db::chaveNumerica(LBLCRS);
    aberturas::abrirDetalheRazao(sessao(), d, this);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTCONTABIL_Click()
{
    LBLOUTROFORM = tituloDoModo(Modo::DfDespesa);
    INICIAR_TELA();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::BTDESPESA_SERV_Click()
{
    const QString texto = db::OBTER_SEL_PROCESSO(2751);
    int i = CMBSEL->findText(texto);
    if (i < 0) {
        CMBSEL->addItem(texto);
        i = CMBSEL->count() - 1;
    }
    CMBSEL->setCurrentIndex(i);
    Q_EMIT CMBSEL->activated(i);
}

// ---- posting, currency, type, model, statistics ---------------------------------------------

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPO_RECDESP_Click()
{
    if (CMBTIPO_RECDESP->currentText().isEmpty() || lado() == LadoLancamento::Nenhum)
        return;
    LBLIDtRECDESP = chaveEscolhida(CMBTIPO_RECDESP);
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMOEDA_ORIGINAL_Click()
{
    guardar(QStringLiteral("X-0706-00003"), QStringLiteral("CMBMOEDA_ORIGINAL_Click "), [this] {
        if (!CMBMOEDA_ORIGINAL->currentText().isEmpty())
            LBLcMO = chaveEscolhida(CMBMOEDA_ORIGINAL);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBMODELOFISCAL_Click()
{
    guardar(QStringLiteral("F-0493-00026"), QStringLiteral("CMBMODELOFISCAL_Click"), [this] {
        if (CMBMODELOFISCAL->currentText().isEmpty())
            return;
        LBLMDF = chaveEscolhida(CMBMODELOFISCAL);
        nIDmDF = static_cast<qint32>(db::chaveNumerica(LBLMDF).value_or(0));
        LBLMDF = codigoModeloFiscal(LBLMDF);
    });
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBCCSP_Click()
{
    if (CMBCCSP->currentText().isEmpty())
        return;
    LBLcCSP = chaveEscolhida(CMBCCSP);
    auto c = classificacaoEstatistica(static_cast<qint32>(db::chaveNumerica(LBLcCSP).value_or(0)), lado());
    if (!c) {
        // A code deleted since the list was filled is no choice: neither it nor the
        // earlier code's classification and type stay behind the list.
        LBLcCSP.clear();
        CMBCCSP->setCurrentIndex(-1);
        c = Classificacao{};
    }
    {
        // Each pair: a NULL code empties both; a code with a NULL name keeps the code.
        auto par = [](const db::Campo &codigo, const db::Campo &nome, auto &&poeCodigo, auto &&poeNome) {
            poeCodigo(codigo.value_or(QString()));
            poeNome(codigo ? nome.value_or(QString()) : QString());
        };
        auto em = [](QLabel *l) { return [l](const QString &t) { l->setText(t); }; };
        par(c->CCC, c->CENTRO_CUSTO, em(LBLCCC), em(LBLCENTRO_CUSTO));
        auto tipo = [this](const QString &t) { LBLIDtRECDESP = t; };
        auto nomeTipo = [this](const QString &t) { escolherTexto(CMBTIPO_RECDESP, t); };
        if (lado() == LadoLancamento::Despesa) {
            par(c->GRD, c->GRUPO_DESPESA, em(LBLGRD), em(LBLGRUPO_DESPESA));
            par(c->cGD, c->NOME_GASTO, em(LBLcGD), em(LBLNOME_GASTO));
            par(c->TPD, c->NOME_DESPCOD, em(LBLTPD), em(LBLNOME_DESPCOD));
            par(c->IDtDESPESA, c->TIPO_DESPESA, tipo, nomeTipo);
        } else {
            par(c->CAR, c->NOME_ARRECADACAO, em(LBLCAR), em(LBLNOME_ARRECADACAO));
            par(c->cCR, c->NOME_RECCOD, em(LBLcCR), em(LBLNOME_RECCOD));
            par(c->IDtRECEITA, c->TIPO_RECEITA, tipo, nomeTipo);
        }
    }
    VALIDAR_STATUS();
}

bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTvValor_Tecla(int tecla)
{
    if (tecla == 0)
        return false; // editing keys and shortcuts
    if (CMBMOEDA_ORIGINAL->currentText().isEmpty()) {
        ui::MSG(QStringLiteral("FAVOR INFORMAR A MOEDA ORIGINAL"), QString(), this);
        CMBMOEDA_ORIGINAL->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return texto::FILTRAR_TECLA_VALOR(tecla, TXTvValor->text()) != texto::TeclaValor::Aceitar;
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTvValor_LostFocus()
{
    TXTvDADO->setText(TXTvValor->text());
    if (const auto v = texto::Dinheiro::doBrasil(TXTvValor->text(), texto::Arredondamento::MetadeParaCima);
        v && !TXTvValor->text().isEmpty())
        TXTvValor->setText(v->formatar());
    VALIDAR_STATUS();
    SEGUIR_VALOR_NA_PAGINA();
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::SEGUIR_VALOR_NA_PAGINA()
{
    // The payment page splits and pays the posting's value: once open, it follows a
    // value changed afterwards, or it would show one amount and the posting store another.
    if (!TABGERAL->isTabVisible(pagina::PAGAMENTO))
        return;
    const auto ler = [](const QString &t) {
        return texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro());
    };
    if (ler(TXTvValor->text()) == ler(LBLvTOTAL->text()))
        return;
    LBLvTOTAL->setText(TXTvValor->text());
    if (!LBLnPagCp.isEmpty()) {
        // The composite lines already given stay; what is left open is of the new value,
        // and the payment closes only when they give it whole.
        const texto::Dinheiro dado = valorDadoComposto();
        LBLvLANCADO->setText(lancto_tela::quatroCasas(dado));
        TXTVALOR->clear();
        MOSTRAR_VALOR_ABERTO();
        for (QPushButton *b : {BtConfirmar, BtConcluir})
            b->hide();
        BTENCERRAR->setVisible(ler(LBLvTOTAL->text()) == dado);
        return;
    }
    const bool julgado = ler(LBLvLANCADO->text()) != texto::Dinheiro();
    TXTVALOR->setText(LBLvTOTAL->text());
    CMBMODELO_PAGTO->setEnabled(true);
    if (julgado) {
        MOSTRAR_VALOR();
    } else {
        LBLvLANCADO->setText(QStringLiteral("0,00"));
        LBLvAberto->setText(LBLvTOTAL->text());
    }
}

void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::TXTDOCUMENTO_LostFocus()
{
    VALIDAR_STATUS();
}

} // namespace arv::lancamentos
