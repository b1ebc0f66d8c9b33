#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"

#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/formato_grade.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/ledger/mensagens.h"
#include "core/db/guardas.h"
#include "core/db/relogio.h"
#include "core/db/documentacao.h"
#include "core/db/listas.h"
#include "finance/ledger/notas_fiscais.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::lancamentos {

using texto::Dinheiro;
using ui::nomeado;

namespace {

constexpr qint32 kForm = 587;
constexpr qint32 kProcessoFatura = 35501;
constexpr qint32 kProcessoDuplicata = 35502;
constexpr qint32 kProcessoOutro = 35599;
constexpr int kLimite = ui::Grade::LIMITE_PADRAO;

// Procedure numbers of the screen's error tags (form 587).
namespace proc {
constexpr int ATUALIZAR_STATUS_ARVENTIS = 8;
constexpr int GRIDDADOS_Click = 11;
constexpr int MSKDT_PROROGAR_LostFocus = 17;
constexpr int CALCULAR_VALOR = 35;
constexpr int CMBTIPO_AJUSTE_Click = 36;
constexpr int CMBMOTIVO_Click = 37;
constexpr int TXTvMulta_KeyPress = 38;
constexpr int TXTvMulta_LostFocus = 39;
constexpr int TXTvJuros_KeyPress = 40;
constexpr int TXTvJuros_LostFocus = 41;
constexpr int TXTvOutros_KeyPress = 43;
constexpr int TXTvOutros_LostFocus = 44;
constexpr int CARREGAR_GRIDDUPLICATA = 52;
constexpr int AJUSTAR_GRIDDUPLICATA_BOLETO = 53;
constexpr int BtConcluir_Click = 109;
} // namespace proc

const QString kTituloAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
const QString kDataVazia = QStringLiteral("__/__/____");

QString tituloDe(OrigemAjuste o)
{
    return o == OrigemAjuste::AjustarFatura ? QStringLiteral("AJUSTAR FATURA") : QStringLiteral("AJUSTAR DUPLICATA");
}

QLabel *rotulo(const QString &texto, QWidget *pai)
{
    return new QLabel(texto, pai);
}

// A caption that acts when clicked.
QLabel *link(const QString &texto, const char *nome, QWidget *pai)
{
    auto *l = new QLabel(QStringLiteral("<a href=\"#\">") + texto.toHtmlEscaped() + QStringLiteral("</a>"), pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setTextFormat(Qt::RichText);
    return l;
}

QString etq(const char *t)
{
    return QString::fromLatin1(t);
}

// Handlers copied from the filter block of form 248 keep its tags.
const QString g0248 = QStringLiteral("F-0248-");

QString nove(qint64 n)
{
    return QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0'));
}

QString valorOuZero(const std::optional<Dinheiro> &d)
{
    return d.value_or(Dinheiro()).formatar();
}

// An amount box as money, to the cent; an empty or unreadable box counts as nothing.
Dinheiro lerValor(const QLineEdit *caixa)
{
    return Dinheiro::doBrasil(caixa->text().trimmed(), texto::Arredondamento::MetadeParaCima).value_or(Dinheiro());
}

void informar(QWidget *pai, const QString &texto)
{
    ui::Mensagens::atual().mostrar(pai, texto, kTituloAviso, ui::Mensagens::Icone::Informacao,
                                   ui::Mensagens::Botoes::Ok);
}

// The parties of the search: names of a type from its register, the party found by its listed name.
partes::FonteParte fonteDasPartes()
{
    partes::FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) { ui::PREENCHER_COMBO_RAZAO_SOCIAL(nomes, tipo); };
    f.localizar = [](const QString &tipo, const QString &nome) -> std::optional<partes::ParteDoNome> {
        const std::optional<ParteTitulo> p = localizarParte(tipo, nome);
        if (!p)
            return std::nullopt;
        return partes::ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ.value_or(QString()), p->razaoSocial};
    };
    return f;
}

} // namespace

FINANCEIRO_FRMAJUSTE_FINANCEIRO::FINANCEIRO_FRMAJUSTE_FINANCEIRO(const db::Sessao &sessao,
                                                                 const QString &tituloOrigem, QWidget *pai)
    : ui::Tela(u'F', kForm, sessao, pai),
      ui::BlocoDatas(this, {.legendasLink = true}),
      FRAOPCAO(nomeado(new QGroupBox(QStringLiteral("SELEÇÃO:"), this), "FRAOPCAO")),
      LBLAJUDA(nomeado(new QLabel(this), "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAPESQUISA(nomeado(new QWidget(this), "FRAPESQUISA")),
      PAINEL(new partes::PainelParte(sessao, fonteDasPartes(), partes::PainelParte::Exibicao::Alternada, this)),
      LBLMORDENAR(link(QStringLiteral("Ordenar Por"), "LBLMORDENAR", this)),
      CMBORDENAR(nomeado(new QComboBox(this), "CMBORDENAR")),
      FRANOTAFISCAL_FATURA(
          nomeado(new QGroupBox(QStringLiteral("Nota Fiscal de Fatura"), this), "FRANOTAFISCAL_FATURA")),
      LBLMDOCFATURA(link(QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA", this)),
      CMBMODELO_NFFATURA(nomeado(new QComboBox(this), "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(nomeado(new QLineEdit(this), "TXTNR_NFFAT")),
      MSKDT_NFFAT(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_NFFAT")),
      FRADETALHES_FATURA(nomeado(new QGroupBox(QStringLiteral("Detalhes da Fatura"), this), "FRADETALHES_FATURA")),
      OPTNFFATURA(nomeado(new QRadioButton(QStringLiteral("Fatura"), this), "OPTNFFATURA")),
      OPTNFDUPLICATA(nomeado(new QRadioButton(QStringLiteral("Duplicata"), this), "OPTNFDUPLICATA")),
      LBLMDESPREC(link(QStringLiteral("NUMERO REC/DESP"), "LBLMDESPREC", this)),
      TXTNR_DESPREC(nomeado(new QLineEdit(this), "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(nomeado(new QLineEdit(this), "TXTNR_DUPLFAT")),
      TXTvDuplFat(nomeado(new QLineEdit(this), "TXTvDuplFat")),
      MSKDT_EM(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_EM")),
      MSKDT_VENCTO(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_VENCTO")),
      BTPESQUISAR(nomeado(new QPushButton(QStringLiteral("&Pesquisar"), this), "BTPESQUISAR")),
      FRAPESQUISA_ARQDESPESA(nomeado(new QWidget(this), "FRAPESQUISA_ARQDESPESA")),
      FRAPESQUISA_FILTRO_FATURAMENTO(nomeado(new QWidget(this), "FRAPESQUISA_FILTRO_FATURAMENTO")),
      FRAFILTRAR_DETALHES(nomeado(new QWidget(this), "FRAFILTRAR_DETALHES")),
      FRADUPLIFAT(nomeado(new QGroupBox(this), "FRADUPLIFAT")),
      LBLMDUPLIFAT(nomeado(new QLabel(this), "LBLMDUPLIFAT")),
      LBLMDESPESARECEITA(nomeado(new QLabel(this), "LBLMDESPESARECEITA")),
      LBLMDATATITULO(nomeado(new QLabel(this), "LBLMDATATITULO")),
      LBLNR_DUPLICATA(nomeado(new QLabel(this), "LBLNR_DUPLICATA")),
      LBLNR_DESPESA(nomeado(new QLabel(this), "LBLNR_DESPESA")),
      LBLDT_DUPLI(nomeado(new QLabel(this), "LBLDT_DUPLI")),
      LBLNR_FATURA(nomeado(new QLabel(this), "LBLNR_FATURA")),
      LBLNR_RECEITA(nomeado(new QLabel(this), "LBLNR_RECEITA")),
      LBLDT_FATURA(nomeado(new QLabel(this), "LBLDT_FATURA")),
      LBLNR_PAR(nomeado(new QLabel(this), "LBLNR_PAR")),
      LBLDT_EM(nomeado(new QLabel(this), "LBLDT_EM")),
      LBLDT_VCTO(nomeado(new QLabel(this), "LBLDT_VCTO")),
      LBLDT_PPGTO(nomeado(new QLabel(this), "LBLDT_PPGTO")),
      LBLvDuplicata(nomeado(new QLabel(this), "LBLvDuplicata")),
      LBLvOrig(nomeado(new QLabel(this), "LBLvOrig")),
      LBLvACRE(nomeado(new QLabel(this), "LBLvACRE")),
      LBLvDesc(nomeado(new QLabel(this), "LBLvDesc")),
      LBLvAjuste(nomeado(new QLabel(this), "LBLvAjuste")),
      LBLDOCUMENTO(nomeado(new QLabel(this), "LBLDOCUMENTO")),
      LBLOBSERVACAO(nomeado(new QLabel(this), "LBLOBSERVACAO")),
      LBLSACADOR(nomeado(new QLabel(this), "LBLSACADOR")),
      LBLSACADO(nomeado(new QLabel(this), "LBLSACADO")),
      FRAAJUSTE(nomeado(new QGroupBox(this), "FRAAJUSTE")),
      CMBTIPO_AJUSTE(nomeado(new QComboBox(this), "CMBTIPO_AJUSTE")),
      LBLIDtAJUSTE(nomeado(new QLabel(this), "LBLIDtAJUSTE")),
      CMBMOTIVO(nomeado(new QComboBox(this), "CMBMOTIVO")),
      LBLjAjuste(nomeado(new QLabel(this), "LBLjAjuste")),
      TXTJUSTIFICATIVA(nomeado(new QLineEdit(this), "TXTJUSTIFICATIVA")),
      LBLnAJUSTE(nomeado(new QLabel(this), "LBLnAJUSTE")),
      LBLFC_DT_HR_EM(nomeado(new QLabel(this), "LBLFC_DT_HR_EM")),
      FRAATUALIZAR(nomeado(new QGroupBox(this), "FRAATUALIZAR")),
      MSKDT_PROROGAR(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_PROROGAR")),
      CHKVALIDA(nomeado(new QCheckBox(QStringLiteral("Não Validar Data Futura"), this), "CHKVALIDA")),
      FRAAJUSTE_VALOR(nomeado(new QGroupBox(this), "FRAAJUSTE_VALOR")),
      TXTvMulta(nomeado(new QLineEdit(this), "TXTvMulta")),
      TXTvJuros(nomeado(new QLineEdit(this), "TXTvJuros")),
      TXTvOutros(nomeado(new QLineEdit(this), "TXTvOutros")),
      LBLvAJUSTAR(nomeado(new QLabel(this), "LBLvAJUSTAR")),
      LBLvAJUSTADO(nomeado(new QLabel(this), "LBLvAJUSTADO")),
      BtConcluir(nomeado(new QPushButton(QStringLiteral("Concluir"), this), "BtConcluir")),
      FRARESULTADO(nomeado(new QGroupBox(this), "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLTOTAL(nomeado(new QLabel(this), "LBLTOTAL")),
      LBLPAGO(nomeado(new QLabel(this), "LBLPAGO")),
      LBLABERTO(nomeado(new QLabel(this), "LBLABERTO")),
      LBLITENSELECIONADOS(nomeado(new QLabel(this), "LBLITENSELECIONADOS")),
      FRADADOS(nomeado(new QGroupBox(this), "FRADADOS")),
      LBLMDADOS(nomeado(new QLabel(this), "LBLMDADOS"))
{
    LBLOUTROFORM = tituloOrigem;
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click"));
    resize(1040, 700);

    // The action combo and its help line sit in the selection frame.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL);
    opcao->addWidget(LBLAJUDA, 1);
    linhaAcao()->insertWidget(0, FRAOPCAO, 1);
    linhaAcao()->setStretch(linhaAcao()->count() - 1, 0);
    LBLAJUDA->setWordWrap(true);
    QFont negrito = LBLAJUDA->font();
    negrito.setBold(true);
    LBLAJUDA->setFont(negrito);

    montarPesquisa();
    montarTitulo();
    montarAjuste();
    montarResultado();

    auto *fd = new QVBoxLayout(FRADADOS);
    QFont grande = LBLMDADOS->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    LBLMDADOS->setFont(grande);
    fd->addWidget(LBLMDADOS);
    for (const char16_t *t : {u"O SISTEMA PERMITE ALTERAR O VALOR DO TITULO E SUA DATA DE VENCIMENTO,PARA "
                              u"PARCELAMENTOS E ACORDOS UTILIZE O DCC",
                              u"SELECIONE O REGISTRO QUE DESEJA FAZER O AJUSTES ATRAVES DOS FILTROS DE PESQUISA .",
                              u"PERMITE INFORMAR AO SISTEMA ALTERAÇOES NOS VALORES DE TITULOS(DUPLICATAS/FATURAS)-E "
                              u"DETALHAR OS CUSTOS DESTAS OPERAÇOES"}) {
        auto *l = rotulo(QString::fromUtf16(t), FRADADOS);
        l->setWordWrap(true);
        fd->addWidget(l);
    }
    fd->addStretch(1);

    auto addAba = [this](QWidget *conteudo, const QString &legenda) {
        auto *pagina = new QWidget(TABGERAL);
        auto *l = new QVBoxLayout(pagina);
        l->addWidget(conteudo);
        TABGERAL->addTab(pagina, legenda);
    };
    addAba(FRAPESQUISA, QStringLiteral("Pesquisar"));
    addAba(FRAPESQUISA_ARQDESPESA, QStringLiteral("ArqDespesa"));
    addAba(FRAPESQUISA_FILTRO_FATURAMENTO, QStringLiteral("Faturamento"));
    addAba(FRAFILTRAR_DETALHES, QStringLiteral("Detalhes"));
    addAba(FRADUPLIFAT, QStringLiteral("DupliFAT"));
    addAba(FRAAJUSTE, QStringLiteral("Ajuste"));
    addAba(FRAATUALIZAR, QStringLiteral("Atualizar"));
    addAba(FRARESULTADO, QStringLiteral("Resultado"));
    addAba(FRADADOS, QStringLiteral("Informação"));

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL, 1);
    auto *acoes = new QHBoxLayout;
    acoes->addStretch(1);
    acoes->addWidget(BTPESQUISAR);
    acoes->addWidget(BtConcluir);
    corpo->addLayout(acoes);
    for (QPushButton *b : {BTPESQUISAR, BtConcluir})
        b->setAutoDefault(false);

    for (Botao b : {Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(b);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));

    ligarEventos();
}

FINANCEIRO_FRMAJUSTE_FINANCEIRO::~FINANCEIRO_FRMAJUSTE_FINANCEIRO() = default;

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::montarPesquisa()
{
    PAINEL->FRARAZAO->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    PAINEL->LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    PAINEL->LBLRAZAOSOCIAL->setToolTip(QStringLiteral("Clique para escolher outra razão social"));

    auto *ordem = new QHBoxLayout;
    ordem->addWidget(LBLMORDENAR);
    ordem->addWidget(CMBORDENAR);
    ordem->addStretch(1);

    montarBlocoDatas()->setRowStretch(5, 1);
    tabDatasApos(CMBORDENAR); // from the order on to the dates

    auto *fnf = new QGridLayout(FRANOTAFISCAL_FATURA);
    fnf->addWidget(LBLMDOCFATURA, 0, 0, 1, 2);
    fnf->addWidget(rotulo(QStringLiteral("MODELO"), FRANOTAFISCAL_FATURA), 1, 0);
    fnf->addWidget(CMBMODELO_NFFATURA, 1, 1);
    fnf->addWidget(rotulo(QStringLiteral("NUMERO"), FRANOTAFISCAL_FATURA), 2, 0);
    fnf->addWidget(TXTNR_NFFAT, 2, 1);
    fnf->addWidget(rotulo(QStringLiteral("DATA"), FRANOTAFISCAL_FATURA), 3, 0);
    fnf->addWidget(MSKDT_NFFAT, 3, 1);
    fnf->setRowStretch(4, 1);

    auto *fdet = new QGridLayout(FRADETALHES_FATURA);
    fdet->addWidget(OPTNFFATURA, 0, 0);
    fdet->addWidget(OPTNFDUPLICATA, 0, 1);
    fdet->addWidget(LBLMDESPREC, 1, 0, 1, 5);
    int coluna = 0;
    for (const char16_t *legenda : {u"NR DESPESA", u"NR DUPLICATA", u"VALOR", u"EMISSÃO", u"VENCTO"})
        fdet->addWidget(rotulo(QString::fromUtf16(legenda), FRADETALHES_FATURA), 2, coluna++);
    fdet->addWidget(TXTNR_DESPREC, 3, 0);
    fdet->addWidget(TXTNR_DUPLFAT, 3, 1);
    fdet->addWidget(TXTvDuplFat, 3, 2);
    fdet->addWidget(MSKDT_EM, 3, 3);
    fdet->addWidget(MSKDT_VENCTO, 3, 4);
    fdet->setColumnStretch(5, 1);
    OPTNFFATURA->setChecked(true);
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    LBLMDESPREC->setFont(fixa);

    auto *grade = new QGridLayout(FRAPESQUISA);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(PAINEL, 0, 0, 1, 2);
    grade->addLayout(ordem, 1, 0, 1, 2);
    grade->addWidget(FRADATAS, 2, 0);
    grade->addWidget(FRANOTAFISCAL_FATURA, 2, 1);
    grade->addWidget(FRADETALHES_FATURA, 3, 0, 1, 2);
    grade->setRowStretch(4, 1);

    // Number boxes hold a 32-bit number; the value box an amount.
    for (QLineEdit *t : {TXTNR_NFFAT, TXTNR_DESPREC, TXTNR_DUPLFAT}) {
        t->setMaxLength(9);
        ui::filtros::somenteDigitos(t);
    }
    TXTvDuplFat->setMaxLength(15);
    ui::instalarFiltroValor(TXTvDuplFat, [this] {
        guardar(QStringLiteral("F-0248-05009"), QStringLiteral("TXTvDuplFat_KeyPress"),
                [this] { MSKDT_EM->setFocus(); });
    });
    for (QComboBox *c : {PAINEL->CMBTIPORAZAO, CMBFILTRO, CMBDATA, CMBORDENAR, CMBMODELO_NFFATURA})
        c->setMinimumContentsLength(18);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::montarTitulo()
{
    auto *g = new QGridLayout(FRADUPLIFAT);
    auto linha = [&](int l, int c, const QString &legenda, QLabel *valor) {
        g->addWidget(rotulo(legenda, FRADUPLIFAT), l, c * 2);
        g->addWidget(valor, l, c * 2 + 1);
        valor->setFrameShape(QFrame::StyledPanel);
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    };
    g->addWidget(LBLMDUPLIFAT, 0, 0);
    g->addWidget(LBLNR_DUPLICATA, 0, 1);
    g->addWidget(LBLNR_FATURA, 0, 1);
    g->addWidget(LBLMDESPESARECEITA, 0, 2);
    g->addWidget(LBLNR_DESPESA, 0, 3);
    g->addWidget(LBLNR_RECEITA, 0, 3);
    g->addWidget(LBLMDATATITULO, 1, 0);
    g->addWidget(LBLDT_DUPLI, 1, 1);
    g->addWidget(LBLDT_FATURA, 1, 1);
    for (QLabel *l : {LBLNR_DUPLICATA, LBLNR_FATURA, LBLNR_DESPESA, LBLNR_RECEITA, LBLDT_DUPLI, LBLDT_FATURA})
        l->setFrameShape(QFrame::StyledPanel);
    linha(1, 1, QStringLiteral("Parcela"), LBLNR_PAR);
    linha(2, 0, QStringLiteral("Data de Emissão"), LBLDT_EM);
    linha(2, 1, QStringLiteral("Data Vencimento"), LBLDT_VCTO);
    linha(3, 0, QStringLiteral("Data PPGTO"), LBLDT_PPGTO);
    linha(4, 0, QStringLiteral("Valor da Duplicata/Fatura"), LBLvDuplicata);
    linha(4, 1, QStringLiteral("Valor Original"), LBLvOrig);
    linha(5, 0, QStringLiteral("Valor Acrescimo"), LBLvACRE);
    linha(5, 1, QStringLiteral("Valor Desconto"), LBLvDesc);
    linha(6, 0, QStringLiteral("Valor Ajuste"), LBLvAjuste);
    linha(7, 0, QStringLiteral("SACADOR"), LBLSACADOR);
    linha(7, 1, QStringLiteral("SACADO"), LBLSACADO);
    linha(8, 0, QStringLiteral("DOCUMENTO"), LBLDOCUMENTO);
    linha(9, 0, QStringLiteral("OBSERVAÇÃO"), LBLOBSERVACAO);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(10, 1);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::montarAjuste()
{
    auto *fa = new QGridLayout(FRAAJUSTE);
    int l = 0;
    for (const char16_t *t :
         {u"1-DESCONTO -Utilize esta Opção Para Ajustes de Datas  e Inclusão de Desconto na Operação",
          u"2-ACRESCIMO -Utilize esta Opção Para Ajustes de Datas  Com Acrescimo de Valores na Operação",
          u"3-PRORROGAÇÃO -Utilize esta Opção Para Ajustes da Data Sem Alteração nos Valores"})
        fa->addWidget(rotulo(QString::fromUtf16(t), FRAAJUSTE), l++, 0, 1, 4);
    fa->addWidget(rotulo(QStringLiteral("TIPO DE AJUSTE"), FRAAJUSTE), l, 0);
    fa->addWidget(CMBTIPO_AJUSTE, l++, 1, 1, 3);
    fa->addWidget(rotulo(QStringLiteral("MOTIVO DO AJUSTE"), FRAAJUSTE), l, 0);
    fa->addWidget(CMBMOTIVO, l++, 1, 1, 3);
    fa->addWidget(rotulo(QStringLiteral("JUSTIFICATIVA DO AJUSTE  -maximo de 255 caracters"), FRAAJUSTE), l++, 0, 1,
                  4);
    fa->addWidget(TXTJUSTIFICATIVA, l++, 0, 1, 4);
    fa->addWidget(rotulo(QStringLiteral("nAJUSTE"), FRAAJUSTE), l, 0);
    fa->addWidget(LBLnAJUSTE, l, 1);
    fa->addWidget(rotulo(QStringLiteral("EMITIDO POR -DATA E HORA"), FRAAJUSTE), l, 2);
    fa->addWidget(LBLFC_DT_HR_EM, l++, 3);
    fa->setRowStretch(l, 1);
    fa->setColumnStretch(3, 1);
    LBLIDtAJUSTE->hide();
    LBLjAjuste->hide();
    TXTJUSTIFICATIVA->setMaxLength(255);
    CMBMOTIVO->setEnabled(false);
    CMBMOTIVO->setMinimumContentsLength(40);

    auto *fv = new QGridLayout(FRAAJUSTE_VALOR);
    fv->addWidget(rotulo(QStringLiteral("VALOR DA MULTA .:"), FRAAJUSTE_VALOR), 0, 0);
    fv->addWidget(TXTvMulta, 0, 1);
    fv->addWidget(rotulo(QStringLiteral("VALOR DO JUROS .:"), FRAAJUSTE_VALOR), 1, 0);
    fv->addWidget(TXTvJuros, 1, 1);
    fv->addWidget(rotulo(QStringLiteral("OUTROS VALORES .:"), FRAAJUSTE_VALOR), 2, 0);
    fv->addWidget(TXTvOutros, 2, 1);
    fv->addWidget(rotulo(QStringLiteral("VALOR A AJUSTAR .:"), FRAAJUSTE_VALOR), 3, 0);
    fv->addWidget(LBLvAJUSTAR, 3, 1);
    fv->addWidget(rotulo(QStringLiteral("VALOR A AJUSTADO .:"), FRAAJUSTE_VALOR), 4, 0);
    fv->addWidget(LBLvAJUSTADO, 4, 1);
    for (QLabel *v : {LBLvAJUSTAR, LBLvAJUSTADO}) {
        v->setFrameShape(QFrame::StyledPanel);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setFixedWidth(160);
    }
    for (QLineEdit *t : {TXTvMulta, TXTvJuros, TXTvOutros}) {
        t->setMaxLength(15);
        t->setAlignment(Qt::AlignRight);
        t->setFixedWidth(160);
    }
    fv->setColumnStretch(2, 1);

    auto *fu = new QGridLayout(FRAATUALIZAR);
    fu->addWidget(rotulo(QStringLiteral("NOVA DATA DE VENCIMENTO"), FRAATUALIZAR), 0, 0);
    fu->addWidget(MSKDT_PROROGAR, 0, 1);
    fu->addWidget(CHKVALIDA, 0, 2);
    fu->addWidget(FRAAJUSTE_VALOR, 1, 0, 1, 3);
    fu->setRowStretch(2, 1);
    fu->setColumnStretch(2, 1);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::montarResultado()
{
    auto *fr = new QGridLayout(FRARESULTADO);
    fr->addWidget(GRIDDADOS, 0, 0, 1, 6);
    fr->addWidget(rotulo(QStringLiteral("TOTAL"), FRARESULTADO), 1, 0);
    fr->addWidget(LBLTOTAL, 1, 1);
    fr->addWidget(rotulo(QStringLiteral("PAGO"), FRARESULTADO), 1, 2);
    fr->addWidget(LBLPAGO, 1, 3);
    fr->addWidget(rotulo(QStringLiteral("EM ABERTO"), FRARESULTADO), 1, 4);
    fr->addWidget(LBLABERTO, 1, 5);
    fr->addWidget(LBLITENSELECIONADOS, 2, 0, 1, 6);
    fr->setRowStretch(0, 1);
    for (QLabel *v : {LBLTOTAL, LBLPAGO, LBLABERTO})
        v->setFrameShape(QFrame::StyledPanel);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::ligarEventos()
{
    auto aoEscolher
        = [this](QComboBox *c, const QString &tag, const QString &nome, void (FINANCEIRO_FRMAJUSTE_FINANCEIRO::*f)()) {
              connect(c, &QComboBox::activated, this,
                      [this, tag, nome, f] { guardar(tag, nome, [this, f] { (this->*f)(); }); });
          };
    auto aoClicar = [this](QLabel *l, const QString &tag, const QString &nome, std::function<void()> f) {
        connect(l, &QLabel::linkActivated, this, [this, tag, nome, f] { guardar(tag, nome, f); });
    };

    // Party, ordering and the search button.
    connect(PAINEL->CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(etq("F-0587-00062"), etq("CMBTIPORAZAO_Click"), [this] { PAINEL->CMBTIPORAZAO_Click(); });
    });
    aoEscolher(PAINEL->CMBRAZAOSOCIAL, etq("F-0587-00529"), etq("CMBRAZAOSOCIAL_Click"),
               &FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBRAZAOSOCIAL_Click);
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this](QLabel *rotulo) {
        const bool tipo = rotulo == PAINEL->LBLTIPORAZAO;
        guardar(etq(tipo ? "F-0587-00061" : "F-0587-00530"), etq(tipo ? "LBLTIPORS_Click" : "LBLRAZAOSOCIAL_Click"),
                [this] { LBLRAZAOSOCIAL_Click(); });
    });
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(etq("F-0248-00500"), etq("CMBORDENAR_Click"), [this] {
            if (!CMBORDENAR->currentText().isEmpty())
                ATUALIZAR_PESQUISA();
        });
    });
    aoClicar(LBLMORDENAR, etq("F-0248-00501"), etq("LBLMORDENAR_Click"), [this] {
        CMBORDENAR->setCurrentIndex(-1);
        CMBORDENAR->setFocus();
    });
    connect(BTPESQUISAR, &QPushButton::clicked, this,
            [this] { guardar(etq("F-0587-00510"), etq("CMBANO_Click"), [this] { BTPESQUISAR_Click(); }); });

    // Date filter.
    aoEscolher(CMBFILTRO, g0248 + etq("00531"), etq("CMBFILTRO_Click"),
               &FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBFILTRO_Click);
    aoEscolher(CMBDATA, g0248 + etq("00533"), etq("CMBDATA_Click"), &FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBDATA_Click);
    auto recomecarFiltro = [this] {
        CMBDATA->setCurrentIndex(-1);
        CMBFILTRO_Click();
        ATUALIZAR_PESQUISA();
    };
    aoClicar(LBLMFILTRAR, g0248 + etq("00539"), etq("LBLMFILTRAR_Click"), recomecarFiltro);
    aoClicar(LBLMSEL, g0248 + etq("00540"), etq("LBLMSEL_Click"), recomecarFiltro);
    aoClicar(LBLMDATA, g0248 + etq("00541"), etq("LBLMDATA_Click"), [this] {
        if (const TipoData *t = tipoData(CMBDATA->currentText()))
            MSKDATA->setMascara(t->mascara);
        ATUALIZAR_PESQUISA();
        MSKDATA->setFocus();
    });
    aoClicar(LBLINICIO, g0248 + etq("00542"), etq("LBLINICIO_Click "), [this] {
        MSKDATAINICIO->setText(kDataVazia);
        ATUALIZAR_PESQUISA();
        MSKDATAINICIO->setFocus();
    });
    aoClicar(LBLFIM, g0248 + etq("00543"), etq("LBLFIM_Click"), [this] {
        MSKDATAFIM->setText(kDataVazia);
        ATUALIZAR_PESQUISA();
        MSKDATAFIM->setFocus();
    });
    ui::filtros::enterExecuta(MSKDATAINICIO, [this] {
        guardar(g0248 + etq("00546"), etq("MSKDATAINICIO_KeyPress"), [this] { MSKDATAFIM->setFocus(); });
    });

    // Invoice note, title kind and the detail boxes.
    aoEscolher(CMBMODELO_NFFATURA, g0248 + etq("00561"), etq("CMBMODELO_NFFATURA_Click"),
               &FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBMODELO_NFFATURA_Click);
    aoClicar(LBLMDOCFATURA, g0248 + etq("00565"), etq("LBLMDOCFATURA_Click"), [this] {
        CMBMODELO_NFFATURA->setCurrentIndex(-1);
        TXTNR_NFFAT->clear();
        LBLmDFat.clear();
        MSKDT_NFFAT->setText(kDataVazia);
    });
    connect(OPTNFFATURA, &QRadioButton::clicked, this, [this] {
        guardar(etq("F-0247-05002"), etq("CMBOPCAO_PESQUISA_Click"), [this] { OPTNFFATURA_Click(); });
    });
    connect(OPTNFDUPLICATA, &QRadioButton::clicked, this, [this] {
        guardar(etq("F-0247-05003"), etq("CMBOPCAO_PESQUISA_Click"), [this] { OPTNFDUPLICATA_Click(); });
    });
    aoClicar(LBLMDESPREC, g0248 + etq("05008"), etq("LBLMNUMERO_Click "), [this] {
        TXTNR_DESPREC->clear();
        TXTNR_DUPLFAT->clear();
        TXTvDuplFat->clear();
        MSKDT_EM->setText(kDataVazia);
        MSKDT_VENCTO->setText(kDataVazia);
        ATUALIZAR_PESQUISA();
    });
    ui::filtros::enterExecuta(TXTNR_NFFAT, [this] {
        guardar(g0248 + etq("00559"), etq("TXTNR_NFFAT_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });
    });
    ui::filtros::enterExecuta(MSKDT_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
    ui::filtros::enterExecuta(TXTNR_DESPREC, [this] {
        guardar(g0248 + etq("05004"), etq("TXTNR_DESPREC_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });
    });
    ui::filtros::enterExecuta(TXTNR_DUPLFAT, [this] {
        guardar(g0248 + etq("05006"), etq("TXTNR_DUPLFAT_KeyPress"), [this] {
            TXTvDuplFat->setFocus();
            ATUALIZAR_PESQUISA();
        });
    });
    ui::filtros::enterExecuta(MSKDT_EM, [this] {
        guardar(g0248 + etq("05011"), etq("MSKDT_EM_KeyPress"), [this] { MSKDT_VENCTO->setFocus(); });
    });
    ui::filtros::enterExecuta(MSKDT_VENCTO, [this] {
        guardar(g0248 + etq("05013"), etq("MSKDT_VENCTO_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });
    });
    for (QObject *caixa : std::initializer_list<QObject *>{MSKDATA, MSKDATAINICIO, MSKDATAFIM, TXTNR_NFFAT,
                                                           MSKDT_NFFAT, TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat,
                                                           MSKDT_EM, MSKDT_VENCTO, MSKDT_PROROGAR})
        caixa->installEventFilter(this);

    // Result grid.
    connect(GRIDDADOS, &QTableWidget::cellClicked, this,
            [this] { guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });

    // Adjustment: type, reason, amounts and the save.
    aoEscolher(CMBTIPO_AJUSTE, etiqueta(proc::CMBTIPO_AJUSTE_Click), etq("CMBTIPO_AJUSTE_Click"),
               &FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBTIPO_AJUSTE_Click);
    aoEscolher(CMBMOTIVO, etiqueta(proc::CMBMOTIVO_Click), etq("CMBMOTIVO_Click"), &FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBMOTIVO_Click);
    struct Montante {
        QLineEdit *caixa;
        QLineEdit *proxima;
        int tecla, saida;
        const char *nomeTecla, *nomeSaida;
    };
    for (const Montante &m : {Montante{TXTvMulta, TXTvJuros, proc::TXTvMulta_KeyPress, proc::TXTvMulta_LostFocus, "TXTvMulta_KeyPress", "TXTvMulta_LostFocus"},
                              Montante{TXTvJuros, TXTvOutros, proc::TXTvJuros_KeyPress, proc::TXTvJuros_LostFocus, "TXTvJuros_KeyPress", "TXTvJuros_LostFocus"},
                              Montante{TXTvOutros, nullptr, proc::TXTvOutros_KeyPress, proc::TXTvOutros_LostFocus, "TXTvOutros_KeyPress", "TXTvOutros_LostFocus"}}) {
        QLineEdit *proxima = m.proxima;
        const int tecla = m.tecla;
        const QString nomeTecla = etq(m.nomeTecla);
        ui::instalarFiltroValor(m.caixa, [this, proxima, tecla, nomeTecla] {
            guardar(tecla, nomeTecla, [this, proxima] {
                guardar(proc::CALCULAR_VALOR, QStringLiteral("CALCULAR_VALOR"), [this] { CALCULAR_VALOR(); });
                if (proxima)
                    proxima->setFocus();
            });
        });
        QLineEdit *caixa = m.caixa;
        const int saida = m.saida;
        const QString nomeSaida = etq(m.nomeSaida);
        connect(caixa, &QLineEdit::editingFinished, this, [this, caixa, saida, nomeSaida] {
            guardar(saida, nomeSaida, [this, caixa] {
                if (!caixa->text().trimmed().isEmpty())
                    guardar(proc::CALCULAR_VALOR, QStringLiteral("CALCULAR_VALOR"), [this] { CALCULAR_VALOR(); });
            });
        });
    }
    ui::filtros::maiusculas(TXTJUSTIFICATIVA);
    connect(BtConcluir, &QPushButton::clicked, this,
            [this] { guardar(proc::BtConcluir_Click, QStringLiteral("BtConcluir_Click"), [this] { BtConcluir_Click(); }); });
}

// ---- identity, modes and layout ----

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::IDENTIFICAR_FORMULARIO()
{
    if (LBLOUTROFORM == u"AJUSTAR FATURA") {
        PRC = kProcessoFatura;
        setWindowTitle(QStringLiteral("Ajuste de Fatura"));
        LBLMDADOS->setText(QStringLiteral("AJUSTE DE FATURA"));
        LBLTIPO = QStringLiteral("CREDITO");
    } else if (LBLOUTROFORM == u"AJUSTAR DUPLICATA") {
        PRC = kProcessoDuplicata;
        setWindowTitle(QStringLiteral("Ajuste de Duplicata"));
        LBLMDADOS->setText(QStringLiteral("AJUSTE DE DUPLICATA"));
        LBLTIPO = QStringLiteral("DEBITO");
    } else {
        PRC = kProcessoOutro;
        LBLMDADOS->setText(QStringLiteral("CMER-AJUSTE"));
    }
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(*PRC);
    if (*PRC == kProcessoOutro)
        ui::PREENCHER_COMBO_DOC_CMER(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                     LBLOUTROFORM, QStringLiteral("PRC"), QString::number(*PRC));
    else
        ui::PREENCHER_COMBO_DOC(CMBSEL, QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"),
                                QStringLiteral("PRC"), QString::number(*PRC));
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::LIMPAR_CAMPOS()
{
    if (LBLPROCESSO == ui::modo::INICIAR)
        CMBSEL->setCurrentIndex(-1);
    MSKDT_EM->setText(kDataVazia);
    MSKDT_VENCTO->setText(kDataVazia);
    TXTNR_DESPREC->clear();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                            QStringLiteral("MODELO_NFFATURA"));
        PAINEL->definirTipos(ui::receber(db::listaComboFiltroTexto(QStringLiteral("SIS_RS_idtipo"),
                                                                   QStringLiteral("TIPO_RS"), QStringLiteral("P_LD"),
                                                                   QStringLiteral("S")),
                                         this));
        PAINEL->CMBTIPORAZAO->setCurrentIndex(PAINEL->CMBTIPORAZAO->findText(QStringLiteral("FORNECEDOR")));
        PAINEL->CMBTIPORAZAO_Click();
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data NFFat"),
                             QStringLiteral("Data NFe Saida"), QStringLiteral("Data Vencto")});
        CMBFILTRO->setCurrentIndex(CMBFILTRO->findText(QStringLiteral("Data Vencto")));
        CMBFILTRO_Click();
        CMBORDENAR->clear();
        CMBORDENAR->addItems({QStringLiteral("NR DUPLICATA"), QStringLiteral("NOME"), QStringLiteral("EMISSÃO"),
                              QStringLiteral("VENCIMENTO")});
        CMBORDENAR->setCurrentIndex(CMBORDENAR->findText(QStringLiteral("VENCIMENTO")));
    } else if (LBLPROCESSO == ui::modo::SEL) {
        ui::PREENCHER_COMBO(CMBTIPO_AJUSTE, QStringLiteral("fin_ajuste_idtipo"), QStringLiteral("TIPO_AJUSTE"));
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BTAJUDA, Botao::BTSAIR, Botao::BtCancelar})
        botao(b)->show();
    BtConcluir->hide();
    // The search is offered at once: the filters as they open already list the open bills.
    BTPESQUISAR->setVisible(LBLPROCESSO == ui::modo::INFORMAR);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    FRAOPCAO->hide();
    TABGERAL->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    for (QWidget *w : std::initializer_list<QWidget *>{
             FRAPESQUISA, PAINEL, FRADATAS, FRANOTAFISCAL_FATURA, FRAPESQUISA_ARQDESPESA,
             FRAPESQUISA_FILTRO_FATURAMENTO, FRAFILTRAR_DETALHES, FRADUPLIFAT, FRAAJUSTE, FRAATUALIZAR,
             FRAAJUSTE_VALOR, FRARESULTADO, FRADADOS, LBLNR_DUPLICATA, LBLNR_DESPESA, LBLDT_DUPLI, LBLNR_FATURA,
             LBLNR_RECEITA, LBLDT_FATURA})
        w->hide();

    auto mostrarAba = [this](int aba, std::initializer_list<QWidget *> quadros) {
        TABGERAL->setTabVisible(aba, true);
        for (QWidget *w : quadros)
            w->show();
    };
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        CMBSEL->setEnabled(true);
        TABGERAL->show();
        mostrarAba(Informacao, {FRADADOS});
        LBLAJUDA->setText(QStringLiteral("Selecione uma das Opcoes e Siga a Tela de Ajuda"));
        TABGERAL->setCurrentIndex(Informacao);
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        FRAOPCAO->setEnabled(true);
        TABGERAL->show();
        mostrarAba(Pesquisar, {FRAPESQUISA, PAINEL, FRADATAS, FRANOTAFISCAL_FATURA});
        LBLAJUDA->setText(QStringLiteral("Selecione os Filtros de Pesquisa e Tecle Pesquisar ,Para Selecionar o "
                                         "Titulo que Deseja Ajustar"));
        TABGERAL->setCurrentIndex(Pesquisar);
    } else if (LBLPROCESSO == ui::modo::SEL) {
        FRAOPCAO->show();
        TABGERAL->show();
        mostrarAba(DupliFat, {FRADUPLIFAT});
        mostrarAba(AbaAjuste, {FRAAJUSTE});
        if (PRC == kProcessoFatura) {
            for (QWidget *w : {LBLNR_RECEITA, LBLNR_FATURA, LBLDT_FATURA})
                w->show();
            LBLMDUPLIFAT->setText(QStringLiteral("NR FATURA"));
            LBLMDESPESARECEITA->setText(QStringLiteral("NR RECEITA"));
            LBLMDATATITULO->setText(QStringLiteral("Data Fatura"));
            TABGERAL->setTabText(DupliFat, QStringLiteral("Fatura"));
        } else if (PRC == kProcessoDuplicata) {
            for (QWidget *w : {LBLNR_DESPESA, LBLNR_DUPLICATA, LBLDT_DUPLI})
                w->show();
            LBLMDUPLIFAT->setText(QStringLiteral("NR DUPLICATA"));
            LBLMDESPESARECEITA->setText(QStringLiteral("NR DESPESA"));
            LBLMDATATITULO->setText(QStringLiteral("Data Duplicata"));
            TABGERAL->setTabText(DupliFat, QStringLiteral("Duplicata"));
        }
        LBLnAJUSTE->setText(QStringLiteral("Novo"));
        LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + texto::FORMATAR_DATA(sessao().data)
                                + QStringLiteral(" - ") + db::agora().toString(QStringLiteral("HH:mm:ss")));
        LBLAJUDA->setText(QStringLiteral("Informe os Dados do Ajuste"));
        TABGERAL->setCurrentIndex(DupliFat);
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), windowTitle(), this);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu menu(QStringLiteral("MENU"), this);
    menu.setObjectName(QStringLiteral("MNU_AJUSTE"));
    QAction *reparo = menu.addAction(QStringLiteral("MANUTENÇÃO"));
    reparo->setObjectName(QStringLiteral("MNU_REPARO"));
    QAction *reimprimir = menu.addAction(QStringLiteral("REIMPRIMIR"));
    reimprimir->setObjectName(QStringLiteral("MNU_REIMPRIMIR"));
    QAction *estornar = menu.addAction(QStringLiteral("ESTORNAR"));
    estornar->setObjectName(QStringLiteral("MNU_ESTORNAR"));
    const QAction *escolhida = menu.exec(e->globalPos());
    const QString etq = QStringLiteral("F-0587-00042");
    if (escolhida == reparo)
        guardar(etq, QStringLiteral("MNU_REPARO_Click "), [this] { reiniciarNoContexto(QStringLiteral("REPARO")); });
    else if (escolhida == reimprimir)
        guardar(etq, QStringLiteral("MNU_REIMPRIMIR_Click "),
                [this] { reiniciarNoContexto(QStringLiteral("REIMPRIMIR")); });
    else if (escolhida == estornar)
        guardar(etq, QStringLiteral("MNU_ESTORNAR_Click"), [this] { reiniciarNoContexto(QStringLiteral("ESTORNAR")); });
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::reiniciarNoContexto(const QString &contexto)
{
    LBLOUTROFORM = contexto;
    reiniciarEm(ui::modo::INICIAR);
}

// ---- search: party, ordering, date filter, documents ----

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::ATUALIZAR_PESQUISA()
{
    guardar(QStringLiteral("F-0248-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] { BTPESQUISAR->show(); });
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBRAZAOSOCIAL_Click()
{
    PAINEL->CMBRAZAOSOCIAL_Click();
    if (!PAINEL->LBLRAZAOSOCIAL->text().isEmpty()) {
        botao(Botao::BtCancelar)->show();
        ATUALIZAR_PESQUISA();
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::LBLRAZAOSOCIAL_Click()
{
    PAINEL->reiniciarEscolha();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBDATA_Click()
{
    esconderCaixasData();
    ATUALIZAR_PESQUISA();
    mostrarCaixasData(CMBDATA->currentText(), Qt::OtherFocusReason);
    ATUALIZAR_PESQUISA();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMAJUSTE_FINANCEIRO::CONSISTE_TEMPO()
{
    std::optional<ui::Inconsistencia> falha;
    guardar(QStringLiteral("F-0248-00550"), QStringLiteral("CONSISTE_TEMPO"), [this, &falha] {
        const QString tipo = CMBDATA->currentText();
        auto faltando = [&](QWidget *caixa, const QString &texto) {
            informar(this, texto);
            falha = ui::Inconsistencia::jaMostrada(caixa);
        };
        auto recusada = [&](QWidget *caixa) { falha = ui::Inconsistencia::jaMostrada(caixa); };
        const QString t = MSKDATA->texto();
        if (tipo == u"ANO") {
            if (t == u"____")
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR O ANO DA PESQUISA"));
            else if (!ui::CONSISTIR_ANO(t))
                recusada(MSKDATA);
        } else if (tipo == u"DIA/MES/ANO") {
            if (t == kDataVazia)
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR A DATA A SER PESQUISADO"));
            else if (!ui::CONSISTIR_DATA(t))
                recusada(MSKDATA);
        } else if (tipo == u"DIA/MES") {
            if (t == u"__/__")
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"));
            else if (!ui::CONSISTIR_DIA_MES(t))
                recusada(MSKDATA);
        } else if (tipo == u"DIA/ANO") {
            if (t == u"__/____")
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"));
            else if (!ui::CONSISTIR_DIA_ANO(t))
                recusada(MSKDATA);
        } else if (tipo == u"MES/ANO") {
            if (t == u"__/____")
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"));
            else if (!ui::CONSISTIR_MES_ANO(t))
                recusada(MSKDATA);
        } else if (tipo == u"PERIODO") {
            const QString inicio = MSKDATAINICIO->texto();
            const QString fim = MSKDATAFIM->texto();
            if (inicio == kDataVazia)
                faltando(MSKDATAINICIO, QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"));
            else if (fim == kDataVazia)
                faltando(MSKDATAFIM, QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"));
            else if (!ui::CONSISTIR_DATA(inicio))
                recusada(MSKDATAINICIO);
            else if (!ui::CONSISTIR_DATA(fim))
                recusada(MSKDATAFIM);
            else if (!ui::CONSISTIR_PERIODO(inicio, fim))
                recusada(MSKDATAFIM);
        }
    });
    return falha;
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBMODELO_NFFATURA_Click()
{
    if (CMBMODELO_NFFATURA->currentText().isEmpty())
        return;
    TXTNR_NFFAT->clear();
    LBLmDFat = QString::number(codigoModeloNota(CMBMODELO_NFFATURA->currentText()));
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::OPTNFFATURA_Click()
{
    OPTNFFATURA->setChecked(true);
    LBLTIPO = QStringLiteral("CREDITO");
    LBLMDESPREC->setText(QStringLiteral("<a href=\"#\">   NR RECEITA           NR FATURA        VALOR FATURA      "
                                        "EMISSÃO  VENCTO</a>"));
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::OPTNFDUPLICATA_Click()
{
    OPTNFDUPLICATA->setChecked(true);
    LBLTIPO = QStringLiteral("DEBITO");
    LBLMDESPREC->setText(QStringLiteral("<a href=\"#\">  NR DESPESA        NR DUPLICATA   VALOR DUPLICATA   "
                                        "EMISSÃO  VENCTO</a>"));
}

bool FINANCEIRO_FRMAJUSTE_FINANCEIRO::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        // Switching windows or opening a list is not leaving the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            sairDaCaixa(alvo);
    }
    return ui::Tela::eventFilter(alvo, e);
}

// What leaving each box checks.
void FINANCEIRO_FRMAJUSTE_FINANCEIRO::sairDaCaixa(QObject *caixa)
{
    const QString g = QStringLiteral("F-0248-");
    auto correta = [this] { ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this); };
    if (caixa == MSKDATA) {
        guardar(g + QStringLiteral("00545"), QStringLiteral("MSKDATA_LostFocus"), [&] {
            if (CMBDATA->currentText() == u"DIA/MES/ANO" && MSKDATA->texto() != kDataVazia
                && !ui::CONSISTIR_DATA(MSKDATA->texto()))
                correta();
        });
    } else if (caixa == MSKDATAINICIO || caixa == MSKDATAFIM) {
        auto *m = static_cast<ui::CaixaMascara *>(caixa);
        const bool inicio = caixa == MSKDATAINICIO;
        guardar(g + (inicio ? QStringLiteral("00547") : QStringLiteral("00549")),
                inicio ? QStringLiteral("MSKDATAINICIO_LostFocus") : QStringLiteral("MSKDATAFIM_LostFocus"), [&] {
                    if (m->texto() != kDataVazia && !ui::CONSISTIR_DATA(m->texto())) {
                        correta();
                        m->setText(kDataVazia);
                    }
                });
    } else if (caixa == TXTNR_NFFAT) {
        guardar(g + QStringLiteral("00560"), QStringLiteral("TXTNR_NFFAT_LostFocus"), [&] {
            if (TXTNR_NFFAT->text().isEmpty())
                return;
            const qint32 modelo = LBLmDFat.isEmpty() ? kQualquerModelo : LBLmDFat.toInt();
            if (!ui::aceitar(CONSISTIR_NF_FATURA_DC(modelo, LBLTIPO, TXTNR_NFFAT->text().toInt()), this)) {
                TXTNR_NFFAT->clear();
                TXTNR_NFFAT->setFocus();
            }
        });
    } else if (caixa == MSKDT_NFFAT) {
        guardar(g + QStringLiteral("00564"), QStringLiteral("MSKDT_NFFAT_LostFocus"), [&] {
            if (MSKDT_NFFAT->texto() == kDataVazia)
                return;
            if (ui::CONSISTIR_DATA(MSKDT_NFFAT->texto()))
                ATUALIZAR_PESQUISA();
            else
                MSKDT_NFFAT->setText(kDataVazia);
        });
    } else if (caixa == TXTNR_DESPREC) {
        guardar(g + QStringLiteral("05005"), QStringLiteral("TXTNR_DESPREC_LostFocus"), [&] {
            if (!TXTNR_DESPREC->text().isEmpty())
                ATUALIZAR_PESQUISA();
        });
    } else if (caixa == TXTNR_DUPLFAT) {
        guardar(g + QStringLiteral("05007"), QStringLiteral("TXTNR_DUPLFAT_LostFocus"), [&] {
            if (TXTNR_DUPLFAT->text().isEmpty())
                return;
            if (!ui::aceitar(db::CONSISTIR_DUPLICATA_EXISTE(TXTNR_DUPLFAT->text().toInt()), this)) {
                TXTNR_DUPLFAT->clear();
                TXTNR_DUPLFAT->setFocus();
            }
        });
    } else if (caixa == TXTvDuplFat) {
        guardar(g + QStringLiteral("05010"), QStringLiteral("TXTvDuplFat_LostFocus"), [&] {
            if (!TXTvDuplFat->text().isEmpty())
                ATUALIZAR_PESQUISA();
        });
    } else if (caixa == MSKDT_EM) {
        guardar(g + QStringLiteral("05012"), QStringLiteral("MSKDT_EM_LostFocus"), [&] {
            if (MSKDT_EM->texto() != kDataVazia && !ui::CONSISTIR_DATA_PASSADA(MSKDT_EM->texto(), sessao().data))
                MSKDT_EM->setText(kDataVazia);
        });
    } else if (caixa == MSKDT_VENCTO) {
        guardar(g + QStringLiteral("05014"), QStringLiteral("MSKDT_VENCTO_LostFocus"), [&] {
            if (MSKDT_VENCTO->texto() == kDataVazia)
                return;
            if (ui::CONSISTIR_DATA(MSKDT_VENCTO->texto()))
                ATUALIZAR_PESQUISA();
            else
                MSKDT_VENCTO->setText(kDataVazia);
        });
    } else if (caixa == MSKDT_PROROGAR) {
        guardar(proc::MSKDT_PROROGAR_LostFocus, QStringLiteral("MSKDT_PROROGAR_LostFocus"), [&] {
            const QString d = MSKDT_PROROGAR->texto();
            if (d == kDataVazia)
                return;
            const bool valida = CHKVALIDA->isChecked() ? ui::CONSISTIR_DATA(d) : ui::CONSISTIR_DATA_LANCAMENTO(d, sessao().data);
            if (!valida)
                MSKDT_PROROGAR->setText(kDataVazia);
        });
    }
}

FiltroTitulos FINANCEIRO_FRMAJUSTE_FINANCEIRO::filtro() const
{
    FiltroTitulos f;
    f.colunaData = CMBFILTRO->currentText();
    f.tipoData = CMBDATA->currentText();
    f.data = MSKDATA->texto();
    f.inicio = MSKDATAINICIO->texto();
    f.fim = MSKDATAFIM->texto();
    f.comParte = !PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty();
    f.IDtRS = PAINEL->parte.IDtRS;
    f.CRS = PAINEL->parte.CRS;
    f.NR_NFFAT = TXTNR_NFFAT->text();
    f.DT_NFFAT = MSKDT_NFFAT->texto();
    f.mDFat = LBLmDFat;
    f.NR_DESPESA = TXTNR_DESPREC->text();
    f.NR_DUPLICATA = TXTNR_DUPLFAT->text();
    f.vDUPLICATA = TXTvDuplFat->text();
    f.DT_EM = MSKDT_EM->texto();
    f.DT_VCTO = MSKDT_VENCTO->texto();
    f.ordem = CMBORDENAR->currentText();
    return f;
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::BTPESQUISAR_Click()
{
    if (!consistir())
        return;
    if (PRC == kProcessoDuplicata)
        guardar(proc::CARREGAR_GRIDDUPLICATA, QStringLiteral("CARREGAR_GRIDDUPLICATA"), [this] { CARREGAR_GRIDDUPLICATA(); });
}

// ---- title grid ----

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::AJUSTAR_GRIDDUPLICATA_BOLETO()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"DUPLICATA", 1250, A::CentroCentro},          {u"PARCELA", 900, A::EsquerdaCentro},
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
        for (int c = 0; c < GRIDDADOS->colunas(); ++c)
            if (QTableWidgetItem *item = GRIDDADOS->item(l - 1, c))
                item->setBackground(cor);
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
    }
    const Dinheiro acre = Dinheiro::doBrasil(LBLvACRE->text()).value_or(Dinheiro());
    const Dinheiro desc = Dinheiro::doBrasil(LBLvDesc->text()).value_or(Dinheiro());
    LBLvAjuste->setText((acre - desc).formatar());
    LBLSACADO->setText(sessao().empresa);
}

// ---- the adjustment ----

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBTIPO_AJUSTE_Click()
{
    if (CMBTIPO_AJUSTE->currentText().isEmpty())
        return;
    TXTJUSTIFICATIVA->clear();
    CMBMOTIVO->setEnabled(true);
    LBLIDtAJUSTE->setText(QString::number(codigoTipoAjuste(CMBTIPO_AJUSTE->currentText())));
    ui::PREENCHER_COMBO_FILTRO(CMBMOTIVO, QStringLiteral("fin_ajuste_justificativa"),
                               QStringLiteral("JUSTIFICATIVA_AJUSTE"), QStringLiteral("IDtAjuste"),
                               LBLIDtAJUSTE->text());
    LBLjAjuste->clear();
    BtConcluir->show();
    TABGERAL->setTabVisible(Atualizar, false);
    FRAATUALIZAR->hide();
    FRAAJUSTE_VALOR->hide();
    MSKDT_PROROGAR->setText(kDataVazia);
    for (QLineEdit *t : {TXTvJuros, TXTvMulta, TXTvOutros})
        t->clear();
    LBLvAJUSTADO->clear();
    LBLvAJUSTAR->clear();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBMOTIVO_Click()
{
    if (CMBMOTIVO->currentText().isEmpty())
        return;
    LBLjAjuste->setText(QString::number(codigoJustificativa(CMBMOTIVO->currentText())));
    TXTJUSTIFICATIVA->setText(CMBMOTIVO->currentText());
    TABGERAL->setTabVisible(Atualizar, true);
    FRAATUALIZAR->show();
    FRAAJUSTE_VALOR->hide();
    const bool comValor = LBLIDtAJUSTE->text() == u"1" || LBLIDtAJUSTE->text() == u"2";
    MSKDT_PROROGAR->setText(LBLDT_VCTO->text());
    TABGERAL->setCurrentIndex(Atualizar);
    if (comValor) {
        FRAAJUSTE_VALOR->show();
        FRAAJUSTE_VALOR->setEnabled(true);
        TXTvMulta->setFocus();
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CALCULAR_VALOR()
{
    const Dinheiro multa = lerValor(TXTvMulta), juros = lerValor(TXTvJuros), outros = lerValor(TXTvOutros);
    TXTvMulta->setText(multa.formatar());
    TXTvJuros->setText(juros.formatar());
    TXTvOutros->setText(outros.formatar());
    // The bill's value is the one read when it was shown, not a label's text.
    const Dinheiro atual = exibida_ ? exibida_->vDUPLICATA.value_or(Dinheiro())
                                    : Dinheiro::doBrasil(LBLvDuplicata->text()).value_or(Dinheiro());
    const Dinheiro ajuste = multa + juros + outros;
    LBLvAJUSTAR->setText(ajuste.formatar());
    LBLvAJUSTADO->setText(valorAjustado(LBLIDtAJUSTE->text().toInt(), atual, ajuste).formatar());
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMAJUSTE_FINANCEIRO::CONSISTE()
{
    if (LBLPROCESSO != u"AJUSTAR") {
        if (FRADATAS->isVisibleTo(this) && CMBFILTRO->currentText() != u"NÃO FILTRAR"
            && !CMBDATA->currentText().isEmpty())
            return CONSISTE_TEMPO();
        return std::nullopt;
    }
    auto aba = [this](int a) {
        TABGERAL->setTabVisible(a, true);
        TABGERAL->setCurrentIndex(a);
    };
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBTIPO_AJUSTE, *LBLIDtAJUSTE, QStringLiteral("Tipo de Ajuste"))) {
        aba(AbaAjuste);
        return ui::Inconsistencia::jaMostrada(CMBTIPO_AJUSTE);
    }
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBMOTIVO, *LBLjAjuste, QStringLiteral("Motivo do Ajuste"))) {
        aba(AbaAjuste);
        return ui::Inconsistencia::jaMostrada(CMBMOTIVO);
    }
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTJUSTIFICATIVA, QStringLiteral("Motivo do Ajuste"))) {
        aba(AbaAjuste);
        return ui::Inconsistencia::jaMostrada(TXTJUSTIFICATIVA);
    }
    if (!ui::CONSISTIR_DATA_OBRIGATORIA(*MSKDT_PROROGAR, QStringLiteral("Data de Prorrogação"))) {
        aba(Atualizar);
        return ui::Inconsistencia::jaMostrada(MSKDT_PROROGAR);
    }
    if (LBLIDtAJUSTE->text() == u"1" || LBLIDtAJUSTE->text() == u"2") {
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTvJuros, QStringLiteral("Valor do Juros Cobrado no Ajuste"))) {
            aba(Atualizar);
            return ui::Inconsistencia::jaMostrada(TXTvJuros);
        }
        if (!ui::CONSISTIR_CAMPO_OBRIGATORIO(*TXTvMulta, QStringLiteral("Valor de Multa Cobrado no Ajuste"))) {
            aba(Atualizar);
            return ui::Inconsistencia::jaMostrada(TXTvMulta);
        }
    }
    if (!CHKVALIDA->isChecked()) {
        LBLPOSICAO = texto::OBTER_SITUACAO_PRAZO(LBLDT_VCTO->text(), MSKDT_PROROGAR->texto());
        if (LBLPOSICAO != u"ADIANTADO") {
            aba(Atualizar);
            return ui::Inconsistencia{QStringLiteral("A DATA DE PROROGAÇÃO NÃO PODE SER INFERIOR A DATA DE VENCIMENTO "
                                                     "ATUAL,POR FAVOR A DATA CORRETA A SER DIGITADA "),
                                      nullptr, QString()};
        }
    }
    // The new due date must be a real day (the box's own check may not have run).
    if (!ui::CONSISTIR_DATA(MSKDT_PROROGAR->texto())) {
        aba(Atualizar);
        return ui::Inconsistencia::jaMostrada(MSKDT_PROROGAR);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::ATUALIZAR_STATUS_ARVENTIS()
{
    if (LBLPROCESSO != u"AJUSTAR")
        return;
    if (PRC == kProcessoFatura)
        LBLSPS_NEW = QStringLiteral("933");
    else if (PRC == kProcessoDuplicata)
        LBLSPS_NEW = QString::number(kStatusAjustada);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::BtConcluir_Click()
{
    LBLPROCESSO = QStringLiteral("AJUSTAR");
    if (!consistir())
        return;
    guardar(proc::ATUALIZAR_STATUS_ARVENTIS, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] { ATUALIZAR_STATUS_ARVENTIS(); });
    // Invoices are neither listed nor written here: only a chosen trade bill is adjusted.
    if (PRC == kProcessoDuplicata && !exibida_) {
        ui::mostrarAviso(mensagens::tituloNaoLocalizado(QStringLiteral("DUPLICATA"), LBLNR_DUPLICATA->text().toInt()),
                         this);
        return;
    }
    if (PRC == kProcessoDuplicata) {
        PedidoAjuste p;
        p.NR_DUPLICATA = exibida_->NR_DUPLICATA;
        p.IDtAjuste = LBLIDtAJUSTE->text().toInt();
        p.jAjuste = LBLjAjuste->text().toInt();
        p.justificativa = TXTJUSTIFICATIVA->text();
        p.novoVencimento = texto::lerDataBrasil(MSKDT_PROROGAR->texto()).value_or(QDate());
        if (p.IDtAjuste == kAjusteDesconto || p.IDtAjuste == kAjusteAcrescimo) {
            p.vMulta = lerValor(TXTvMulta);
            p.vJuros = lerValor(TXTvJuros);
            p.vOutros = lerValor(TXTvOutros);
        }
        p.exibida = *exibida_;
        const ResultadoAjuste r = ajustarDuplicata(p, sessao());
        if (!r.gravado()) {
            ui::mostrarAviso(r.aviso, this);
            if (r.alteradaPorOutro) {
                // Shown again with what is stored now; the user concludes again.
                exibirDuplicata();
                CALCULAR_VALOR();
            }
            return;
        }
        LBLnAJUSTE->setText(QString::number(r.nAJUSTE));
    }
    BtCancelar_Click();
}

void abrirFinanceiroFrmAjusteFinanceiro(const db::Sessao &sessao, OrigemAjuste origem, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMAJUSTE_FINANCEIRO(sessao, tituloDe(origem), pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
