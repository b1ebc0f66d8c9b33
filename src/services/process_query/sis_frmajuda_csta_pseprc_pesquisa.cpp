// The search, the statistics of implementation states, the module, form and
// state filters, the export and the catalogue print of the quick query.
#include "services/process_query/sis_frmajuda_csta_pseprc.h"

#include "core/print/escolha_impressora.h"
#include "core/records/documentacao.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "services/process_query/catalogo_processos.h"
#include "services/process_query/consulta_processos.h"

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <span>

namespace arv::servicos {

namespace kit = ui::kit;

namespace {

using A = ui::Grade::Alinhamento;
constexpr A Centro = A::CentroCentro;
constexpr A Esquerda = A::EsquerdaCentro;

constexpr ui::Grade::Cabecalho kColunas[] = {
    {u"PSE", 1000, Centro},        {u"PROCESSO", 6000, Esquerda},  {u"PRC", 1000, Esquerda},
    {u"PROCEDIMENTO", 6000, Esquerda}, {u"TOP", 1000, Esquerda},   {u"TOPICO", 6000, Esquerda},
    {u"AST", 1000, Centro},        {u"ASSUNTO", 6000, Esquerda},   {u"CFS", 1000, Centro},
    {u"FORMULARIO", 6000, Esquerda}, {u"REVISÃO", 1500, Centro},   {u"CMS", 1000, Centro},
    {u"MODULO", 6000, Esquerda},   {u"SPSE", 1000, Esquerda},      {u"DSIC", 1000, Esquerda},
    {u"STATUS DO PROCESSO", 8000, Esquerda},
};
static_assert(std::size(kColunas) == coluna_passo::TOTAL);

struct Legenda {
    const char16_t *texto;
    int r, g, b;
};

// The legend of each state, dark red to green; the last row is for steps without one.
constexpr Legenda kLegendas[] = {
    {u"00%-IT-PROCESSO NOVO-AGUARDA IMPLANTAR", 192, 0, 0},
    {u"10%-IP-PROCESSO IMPLANTADO PARCIAL-PEQUENAS IMPLANTAÇOES", 255, 0, 0},
    {u"20%-IR-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR AGUARDA ATUALIZAÇÃO", 255, 128, 128},
    {u"30%-IJ-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZANDO", 255, 192, 192},
    {u"40%-IK-SISTEMA IMPLEMENTADO EM VERSAO ANTERIOR -ATUALIZADO-AG TESTES", 255, 255, 192},
    {u"50%-IS-IMPLANTADO PARCIAL-FALTA TERMINO DE ROTINAS", 255, 255, 128},
    {u"60%-AT-AGUARDA TESTES DO PRC-PSE ", 255, 255, 0},
    {u"70%-OK-PRONTO -AGUARDA HOMOLOGAÇÃO E DOCUMENTAÇÃO", 128, 255, 128},
    {u"80%-HA-HOMOLOGADO-AGUARDA IMPLEMENTAR DOCUMENTAÇÃO", 0, 255, 0},
    {u"90%-HI-HOMOLOGADO-IMPLEMENTANDO DOCUMENTAÇÃO", 0, 192, 0},
    {u"100%-HD-HOMOLOGADO-DOCUMENTADO-OK", 0, 128, 0},
    {u"SEM STATUS DO PROCESSO DEFINIDO", 0, 255, 255},
};

// A filter is set when its list shows a choice and its label holds the code.
std::optional<qint64> codigoDoFiltro(const QComboBox *lista, const QLabel *codigo)
{
    if (lista->currentText().isEmpty() || codigo->text().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 n = codigo->text().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

} // namespace

QGroupBox *SIS_FRMAJUDA_CSTA_PSEPRC::montarEstatistica()
{
    auto *g = new QGridLayout(FRASTATUS_PSE);
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(CMBSTATUS_PROCESSO, 1);
    filtro->addWidget(LBLSTATUS_PSE);
    filtro->addWidget(BTAPAGASTUSPSE);
    g->addLayout(filtro, 0, 0, 1, 3);
    const kit::Rotulo numero{kit::Moldura::Afundada, 60, Qt::AlignRight | Qt::AlignVCenter};
    // The total heads the panel; the states follow, one row each.
    LBLTOTAL_PSE = kit::rotulo(FRASTATUS_PSE, "LBLTOTAL_PSE", numero);
    LBLpTOTALFORN = kit::legenda(FRASTATUS_PSE, QStringLiteral("100 %"), "LBLpTOTALFORN", numero);
    g->addWidget(LBLTOTAL_PSE, 1, 1);
    g->addWidget(LBLpTOTALFORN, 1, 2);
    int linha = 2;
    for (size_t i = 0; i < std::size(kLegendas); ++i, ++linha) {
        const Legenda &l = kLegendas[i];
        auto *legenda = kit::legenda(FRASTATUS_PSE, QString::fromUtf16(l.texto), nullptr,
                                     {.moldura = kit::Moldura::Afundada});
        legenda->setObjectName(QStringLiteral("LBLAJUDAPSE_%1").arg(i));
        legenda->setAutoFillBackground(true);
        QPalette p = legenda->palette();
        p.setColor(QPalette::Window, QColor(l.r, l.g, l.b));
        p.setColor(QPalette::WindowText, Qt::black);
        legenda->setPalette(p);
        const bool semEstado = i == std::size(kLegendas) - 1;
        const QString sufixo = semEstado ? QStringLiteral("SS") : QString::number(i + 1);
        auto *total = kit::rotulo(FRASTATUS_PSE, nullptr, numero);
        total->setObjectName(QStringLiteral("LBLTOTAL_") + sufixo);
        auto *per = kit::rotulo(FRASTATUS_PSE, nullptr, numero);
        per->setObjectName(QStringLiteral("LBLPER_") + sufixo);
        if (semEstado) {
            LBLTOTAL_SS = total;
            LBLPER_SS = per;
        } else {
            LBLTOTAL[i] = total;
            LBLPER[i] = per;
        }
        g->addWidget(legenda, linha, 0);
        g->addWidget(total, linha, 1);
        g->addWidget(per, linha, 2);
    }
    g->setColumnStretch(0, 1);
    return FRASTATUS_PSE;
}

void SIS_FRMAJUDA_CSTA_PSEPRC::AJUSTAR_GRIDPROCESSO()
{
    guardar(QStringLiteral("D147062"), QStringLiteral("AJUSTAR_GRIDPROCESSO"), [this] {
        CONTADOR = 0;
        LBLITENSELECIONADOS->hide();
        GRIDDADOS->montarDeNovo(kColunas);
        BtImp->hide();
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTPESQUISAR_Click()
{
    if (!consistir())
        return;
    CARREGAR_GRIDPROCESSO();
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_GRIDPROCESSO()
{
    guardar(QStringLiteral("D147061"), QStringLiteral("CARREGAR_GRIDPROCESSO"), [this] {
        AJUSTAR_GRIDPROCESSO();
        FiltrosProcesso f;
        f.AST = codigoDoFiltro(CMBDOC_AST, LBLLAST);
        f.TOP = codigoDoFiltro(CMBDOC_TOPICO, LBLTOP);
        f.PRC = codigoDoFiltro(CMBDOC_PROCEDIMENTO, LBLPRC);
        f.PSE = codigoDoFiltro(CMBPROCESSOS, LBLPSE_CSTA);
        f.CFS = codigoDoFiltro(CMBFORMULARIO, LBLCODCFS);
        f.CMS = codigoDoFiltro(CMBMODULOARVENTIS, LBLCODCMS);
        f.IDPSE = codigoDoFiltro(CMBSTATUS_PROCESSO, LBLSTATUS_PSE);
        const std::vector<PassoEncontrado> passos = pesquisarPassos(f, CMBORDENAR->currentText() == u"NOME");
        if (passos.empty()) {
            semResultado();
            return;
        }
        EstatisticaEstados estatistica;
        std::vector<QStringList> linhas;
        linhas.reserve(passos.size());
        for (const PassoEncontrado &p : passos) {
            estatistica.contar(p.IDPSE);
            linhas.push_back(p.celulas);
        }
        // Every step found is listed: the catalogue prints the whole result.
        GRIDDADOS->adicionarLinhas(linhas);
        CONTADOR = static_cast<qint32>(linhas.size());
        BtImp->show();
        permitirImpressao();
        BTEXCEL->show();
        LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(CONTADOR));
        LBLITENSELECIONADOS->show();
        TABGERAL->setTabVisible(RESULTADO, true);
        FRARESULTADO->show();
        GRIDDADOS->show();
        TABGERAL->setCurrentIndex(RESULTADO);
        mostrarEstatistica(estatistica);
    });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::semResultado()
{
    ui::Mensagens::atual().mostrar(this,
                                   QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                                   QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
    BtImp->hide();
    BTEXCEL->hide();
    LBLITENSELECIONADOS->hide();
    AJUSTAR_GRIDPROCESSO();
    TABGERAL->setTabVisible(RESULTADO, false);
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

void SIS_FRMAJUDA_CSTA_PSEPRC::MOSTRAR_ESTATISTICA_GERAL()
{
    EstatisticaEstados e;
    for (const std::optional<qint64> &idpse : estadosDosPassos())
        e.contar(idpse);
    mostrarEstatistica(e);
}

void SIS_FRMAJUDA_CSTA_PSEPRC::mostrarEstatistica(const EstatisticaEstados &e)
{
    LBLTOTAL_PSE->setText(QString::number(e.total()));
    LBLTOTAL_SS->setText(QString::number(e.contagem(0)));
    LBLPER_SS->setText(e.percentual(0));
    for (int estado = 1; estado <= EstatisticaEstados::kEstados; ++estado) {
        LBLTOTAL[static_cast<size_t>(estado - 1)]->setText(QString::number(e.contagem(estado)));
        LBLPER[static_cast<size_t>(estado - 1)]->setText(e.percentual(estado));
    }
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBMODULOARVENTIS_Click()
{
    const QString modulo = CMBMODULOARVENTIS->currentText();
    if (modulo.isEmpty())
        return;
    for (QWidget *w : {static_cast<QWidget *>(LBLMFORMULARIOARVENTIS), static_cast<QWidget *>(LBLCODCFS),
                       static_cast<QWidget *>(CMBFORMULARIO)})
        w->show();
    LBLCODCFS->clear();
    LBLCODCMS->setText(db::OBTER_CMS_MODULO(modulo).value_or(QString()));
    guardar(QStringLiteral("S113050"), QStringLiteral("CARREGAR_FORMULARIO"), [this] { CARREGAR_FORMULARIO(); });
    guardar(QStringLiteral("C326061"), QStringLiteral("CONSISTE_TEMPO"), [this] { CONSISTE_TEMPO(); });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CARREGAR_FORMULARIO()
{
    if (!LBLCODCMS->text().isEmpty()) {
        ui::PREENCHER_COMBO_DOC(CMBFORMULARIO, QStringLiteral("ARVENTIS18_FORMULARIO"), QStringLiteral("FORMULARIO"),
                                QStringLiteral("CMS"), LBLCODCMS->text());
        return;
    }
    // The forms live in the documentation database.
    ui::PREENCHER_COMBO_DOC_SIMPLES(CMBFORMULARIO, QStringLiteral("ARVENTIS18_FORMULARIO"), QStringLiteral("FORMULARIO"));
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBFORMULARIO_Click()
{
    const QString formulario = CMBFORMULARIO->currentText();
    if (formulario.isEmpty())
        return;
    LBLCODCFS->setText(db::OBTER_CFS_FORMULARIO(formulario).value_or(QString()));
    guardar(QStringLiteral("C326061"), QStringLiteral("CONSISTE_TEMPO"), [this] { CONSISTE_TEMPO(); });
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGADOR_Click()
{
    CMBFORMULARIO->setCurrentIndex(-1);
    CMBMODULOARVENTIS->setCurrentIndex(-1);
    LBLCODCFS->clear();
    LBLCODCMS->clear();
    for (QWidget *w : {static_cast<QWidget *>(LBLMFORMULARIOARVENTIS), static_cast<QWidget *>(LBLCODCFS),
                       static_cast<QWidget *>(CMBFORMULARIO)})
        w->show();
}

void SIS_FRMAJUDA_CSTA_PSEPRC::CMBSTATUS_PROCESSO_Click()
{
    const QString estado = CMBSTATUS_PROCESSO->currentText();
    if (estado.isEmpty())
        return;
    LBLSTATUS_PSE->setText(QString::number(db::OBTER_IDPSE(estado)));
    BTPESQUISAR->show();
    permitirImpressao();
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTAPAGASTUSPSE_Click()
{
    CMBSTATUS_PROCESSO->setCurrentIndex(-1);
    LBLSTATUS_PSE->clear();
    permitirImpressao();
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BTEXCEL_Click()
{
    ui::EXPORTAR_GRID_EXCEL(*GRIDDADOS, QStringLiteral("DPSE-PROCESSOS DO SISTEMA ARVENTIS"), QString());
    BTEXCEL->hide();
}

FiltrosCatalogo SIS_FRMAJUDA_CSTA_PSEPRC::filtrosCatalogo() const
{
    FiltrosCatalogo f;
    f.LBLLAST = LBLLAST->text();
    f.CMBDOC_AST = CMBDOC_AST->currentText();
    f.LBLTOP = LBLTOP->text();
    f.CMBDOC_TOPICO = CMBDOC_TOPICO->currentText();
    f.LBLPRC = LBLPRC->text();
    f.CMBDOC_PROCEDIMENTO = CMBDOC_PROCEDIMENTO->currentText();
    f.LBLPSE_CSTA = LBLPSE_CSTA->text();
    f.CMBPROCESSOS = CMBPROCESSOS->currentText();
    f.LBLCODCMS = LBLCODCMS->text();
    f.CMBMODULOARVENTIS = CMBMODULOARVENTIS->currentText();
    f.LBLCODCFS = LBLCODCFS->text();
    f.CMBFORMULARIO = CMBFORMULARIO->currentText();
    f.LBLSTATUS_PSE = LBLSTATUS_PSE->text();
    f.CMBSTATUS_PROCESSO = CMBSTATUS_PROCESSO->currentText();
    f.LBLPSE = textoPSE();
    f.acao = CMBSEL->currentText();
    f.relatorio = CMBRELATORIO->currentText();
    f.ordenar = CMBORDENAR->currentText();
    f.contagem = LBLITENSELECIONADOS->text();
    f.empresa = sessao().empresa;
    return f;
}

// A named key under a report kind that has no layout for it would print an empty
// document and report it printed: the print is not offered until the filters or
// the kind give a layout again.
void SIS_FRMAJUDA_CSTA_PSEPRC::permitirImpressao()
{
    const FiltrosCatalogo f = filtrosCatalogo();
    BtImp->setEnabled(layoutDaChave(IDENTIFICAR_RELATORIO(f), f.relatorio).has_value());
}

void SIS_FRMAJUDA_CSTA_PSEPRC::BtImp_Click()
{
    const FiltrosCatalogo f = filtrosCatalogo();
    const bool impresso = impressao::imprimirComCopias(
        sessao().cCUARV, QStringLiteral("DPSE_PROCESSOS"),
        [this, f](impressao::EscritorPagina &e) {
            guardar(QStringLiteral("C326019"), QStringLiteral("IMPRESSAO"), [&] {
                IMPRESSAO(e, f, *GRIDDADOS,
                          [this](const QString &etiqueta, const QString &nome, const std::function<void()> &corpo) {
                              guardar(etiqueta, nome, corpo);
                          });
            });
        },
        this);
    // A cancelled printer choice prints nothing and returns to the screen.
    if (!impresso)
        return;
    ui::MSG(QStringLiteral("Relatorios Impressos Com Sucesso !!!!"), QString(), this);
    BtImp->hide();
}

} // namespace arv::servicos
