// The tab "PROCESSOS" of the operating manual: the documentation tree with the
// print buttons of each level, and the reports and prints of a chosen step.
#include "services/manual/manual_dados.h"
#include "services/manual/sis_frmajuda_manual_processo.h"

#include "core/records/documentacao.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "services/cascata_documentacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace arv::servicos {

namespace kit = ui::kit;

namespace {

// Error tags of the tree's procedures.
constexpr int CMBDOC_PROCEDIMENTO_Click_ = 3;
constexpr int CMBDOC_TOPICO_Click_ = 4;
constexpr int CMBDOC_AST_Click_ = 5;
constexpr int CMBPROCESSOS_Click_ = 12;
constexpr int CMBRELATORIO_Click_ = 27;
constexpr int CMBRPS_Click_ = 27;

QPushButton *botaoImpressao(QWidget *pai, const char *nome, const QString &legenda, const QString &dica)
{
    auto *b = kit::botao(pai, nome, legenda);
    b->setToolTip(dica);
    b->hide();
    return b;
}

// A level laid out anew: its caption when it has one, its list and code, then the
// level's buttons, and under them what the level holds besides.
QGridLayout *refazerNivel(QWidget *f, QComboBox *lista, QLabel *codigo, std::initializer_list<QPushButton *> botoes,
                          QLabel *legenda = nullptr)
{
    delete f->layout();
    auto *g = new QGridLayout(f);
    // A level without a frame draws no margin of its own.
    if (!qobject_cast<QGroupBox *>(f))
        g->setContentsMargins(0, 0, 0, 0);
    const int linha = legenda ? 1 : 0;
    if (legenda)
        g->addWidget(legenda, 0, 0, 1, -1);
    g->addWidget(lista, linha, 0);
    g->addWidget(codigo, linha, 1);
    int coluna = 2;
    for (QPushButton *b : botoes)
        g->addWidget(b, linha, coluna++);
    g->setColumnStretch(0, 1);
    return g;
}

} // namespace

QWidget *SIS_FRMAJUDA_MANUAL_PROCESSO::montarAbaProcessos()
{
    auto *pagina = new QWidget;
    FRADADOS = kit::quadro(pagina, "FRADADOS", QStringLiteral("ARVORE DOS PROCESSOS -ARVENTIS 18"));
    // The subject list and its buttons stand in the tree's frame under the level's caption.
    cascata = new CascataDocumentacao({.assuntoSemQuadro = true}, FRADADOS);
    CMBDOC_AST = cascata->CMBDOC_AST;
    CMBDOC_TOPICO = cascata->CMBDOC_TOPICO;
    CMBDOC_PROCEDIMENTO = cascata->CMBDOC_PROCEDIMENTO;
    CMBPROCESSOS = cascata->CMBPROCESSOS;
    FRATOPICO = cascata->FRATOPICO;
    FRAPROCEDIMENTO = cascata->FRAPROCEDIMENTO;
    FRAPROCESSOS = cascata->FRAPROCESSOS;
    LBLTOP = cascata->LBLTOP;
    LBLPSE = cascata->LBLPSE;
    // On this screen the subject code is LBLLAST and the procedure code is the
    // screen's own process label.
    LBLLAST = ui::nomeado(cascata->LBLAST, "LBLLAST");
    LBLPRC = ui::nomeado(cascata->LBLTPPAST, "LBLPRC");
    LBLLAST->hide();

    BTimprAST = botaoImpressao(cascata->nivelAssunto, "BTimprAST", QStringLiteral("AST"),
                               QStringLiteral("IMPRIME A CAPA DO ASSUNTO SELECIONADO"));
    BTimprTABAST = botaoImpressao(cascata->nivelAssunto, "BTimprTABAST", QStringLiteral("----"),
                                  QStringLiteral("IMPRIME A TABELA ASSUNTO"));
    BTAFSD = botaoImpressao(cascata->nivelAssunto, "BTAFSD", QStringLiteral("AFSD"),
                            QStringLiteral("IMPRIME A TABELA ASSUNTO"));
    BTimprTOP = botaoImpressao(FRATOPICO, "BTimprTOP", QStringLiteral("TOP"),
                               QStringLiteral("IMPRIME A CAPA DO TOPICO SELECIONADO"));
    BTimprTABTOP = botaoImpressao(FRATOPICO, "BTimprTABTOP", QStringLiteral("----"),
                                  QStringLiteral("IMPRIME A TABELA DE TOPICOS"));
    BTimprPRC = botaoImpressao(FRAPROCEDIMENTO, "BTimprPRC", QStringLiteral("PRC"),
                               QStringLiteral("IMPRIME A CAPA DO PROCEDIMENTO SELECIONADO"));
    BTimprTABPRC = botaoImpressao(FRAPROCEDIMENTO, "BTimprTABPRC", QStringLiteral("----"),
                                  QStringLiteral("IMPRIME A TABELA DE PROCEDIMENTOS"));
    BTimprPSE = botaoImpressao(FRAPROCESSOS, "BTimprPSE", QStringLiteral("PSE"),
                               QStringLiteral("IMPRIME A CAPA DO PROCESSO SELECIONADO"));
    BTimprTABPSE = botaoImpressao(FRAPROCESSOS, "BTimprTABPSE", QStringLiteral("----"),
                                  QStringLiteral("IMPRIME A TABELA DE PROCESSO"));
    refazerNivel(cascata->nivelAssunto, CMBDOC_AST, LBLLAST, {BTimprAST, BTimprTABAST, BTAFSD}, cascata->LBLMASSUNTO);
    refazerNivel(FRATOPICO, CMBDOC_TOPICO, LBLTOP, {BTimprTOP, BTimprTABTOP});
    refazerNivel(FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO, LBLPRC, {BTimprPRC, BTimprTABPRC});
    QGridLayout *passo = refazerNivel(FRAPROCESSOS, CMBPROCESSOS, LBLPSE, {BTimprPSE, BTimprTABPSE});

    // The reports of the chosen step, inside its frame.
    FRARELATORIO = kit::quadro(FRAPROCESSOS, "FRARELATORIO", QStringLiteral("RELATORIOS"));
    CMBRELATORIO = kit::lista(FRARELATORIO, "CMBRELATORIO", {.largura = 40, .cresce = true});
    BTRELATORIO = kit::botao(FRARELATORIO, "BTRELATORIO", QStringLiteral("Relatorios"));
    BTRELATORIO->setToolTip(QStringLiteral("IMPRIME A CAPA DO PROCESSO SELECIONADO"));
    LBLcREL = kit::rotulo(FRARELATORIO, "LBLcREL", {.largura = 60});
    CMBRPS = kit::lista(FRARELATORIO, "CMBRPS", {.largura = 30, .cresce = true});
    BTRPS = kit::botao(FRARELATORIO, "BTRPS", QStringLiteral("RPS"));
    BTRPS->setToolTip(QStringLiteral("IMPRIME A CAPA DO PROCESSO SELECIONADO"));
    LBLIDprint = kit::rotulo(FRARELATORIO, "LBLIDprint", {.largura = 60});
    for (QWidget *w : std::initializer_list<QWidget *>{LBLcREL, CMBRPS, BTRPS, LBLIDprint})
        w->hide();
    auto *r = new QGridLayout(FRARELATORIO);
    r->addWidget(CMBRELATORIO, 0, 0);
    r->addWidget(LBLcREL, 0, 1);
    r->addWidget(BTRELATORIO, 0, 2);
    r->addWidget(CMBRPS, 1, 0);
    r->addWidget(LBLIDprint, 1, 1);
    r->addWidget(BTRPS, 1, 2);
    r->setColumnStretch(0, 1);
    passo->addWidget(FRARELATORIO, 1, 0, 1, 4);
    FRARELATORIO->hide();

    auto *dados = new QVBoxLayout(FRADADOS);
    dados->addWidget(cascata);
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(FRADADOS);
    return pagina;
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::ligarArvore()
{
    cascata->ligar({.guarda = guarda(),
                    .assunto = CMBDOC_AST_Click_,
                    .topico = CMBDOC_TOPICO_Click_,
                    .procedimento = CMBDOC_PROCEDIMENTO_Click_,
                    .passo = CMBPROCESSOS_Click_,
                    .escolhido = [this](CascataDocumentacao::Nivel n) { aposEscolha(static_cast<int>(n)); }});
    aoEscolher(CMBRELATORIO, CMBRELATORIO_Click_, QStringLiteral("CMBRELATORIO_Click"), [this] { CMBRELATORIO_Click(); });
    aoEscolher(CMBRPS, CMBRPS_Click_, QStringLiteral("CMBRPS_Click"), [this] { CMBRPS_Click(); });
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::aposEscolha(int nivel)
{
    using Nivel = CascataDocumentacao::Nivel;
    // The levels below come back refilled with nothing chosen: their cover sheets
    // would print the code chosen under the former parent, so their buttons wait
    // for a choice of their own.
    const std::array<std::array<QPushButton *, 2>, 3> abaixo{{{BTimprTOP, BTimprTABTOP},
                                                              {BTimprPRC, BTimprTABPRC},
                                                              {BTimprPSE, BTimprTABPSE}}};
    for (int n = std::max(nivel, 0); n < static_cast<int>(abaixo.size()); ++n)
        for (QPushButton *b : abaixo[static_cast<size_t>(n)])
            b->hide();
    // A text the lists offered that names no live entry now (deleted since the list
    // was read) gives the code 0: no cover sheet is offered for it, as it would print
    // the gone entry's name under code 0 and tell it printed.
    const auto viva = [](const QLabel *codigo) { return codigo->text() != u"0"; };
    switch (static_cast<Nivel>(nivel)) {
    case Nivel::Assunto:
        BTimprAST->setVisible(viva(LBLLAST));
        BTimprTABAST->show();
        BTAFSD->show();
        FRARELATORIO->hide();
        break;
    case Nivel::Topico:
        BTimprTOP->setVisible(viva(LBLTOP));
        BTimprTABTOP->show();
        FRARELATORIO->hide();
        break;
    case Nivel::Procedimento:
        // The chosen procedure becomes the screen's process; no step is chosen now.
        LBLTOP->show();
        definirProcesso(LBLPRC->text());
        definirPasso(QString());
        BTimprPRC->setVisible(viva(LBLPRC));
        BTimprTABPRC->show();
        FRARELATORIO->hide();
        break;
    case Nivel::Passo:
        FRARELATORIO->hide();
        definirPasso(LBLPSE->text());
        // A step has no list below it to tell that it was not found.
        if (!viva(LBLPSE))
            ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(), this);
        BTimprPSE->setVisible(viva(LBLPSE));
        BTimprTABPSE->show();
        CMBRELATORIO->hide();
        CMBRPS->hide();
        // The code and print of a report picked under the former step are not
        // this step's: they show again only when a report of its list is picked.
        LBLcREL->hide();
        LBLIDprint->hide();
        mostrarRelatoriosDoPasso();
        break;
    }
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::mostrarRelatoriosDoPasso()
{
    const QString pse = LBLPSE->text();
    if (!manual::passoTemRelatorios(pse)) {
        for (QWidget *w : std::initializer_list<QWidget *>{FRARELATORIO, CMBRELATORIO, CMBRPS, BTRELATORIO, BTRPS})
            w->hide();
        return;
    }
    FRARELATORIO->show();
    CMBRELATORIO->show();
    BTRELATORIO->show();
    CMBRPS->hide();
    BTRPS->hide();
    CMBRELATORIO->clear();
    CMBRELATORIO->addItems(manual::nomesRelatoriosDoPasso(pse));
    CMBRELATORIO->setCurrentIndex(-1);
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBRELATORIO_Click()
{
    const QString relatorio = CMBRELATORIO->currentText();
    if (relatorio.isEmpty())
        return;
    LBLIDprint->clear();
    LBLIDprint->hide();
    BTRPS->hide();
    const qint32 crel = db::OBTER_CODIGO_RELATORIO(relatorio);
    LBLcREL->setText(QString::number(crel));
    LBLcREL->setVisible(crel != 0);
    CMBRPS->setVisible(crel != 0);
    BTRPS->setVisible(crel != 0);
    if (crel == 0)
        return;
    CMBRPS->clear();
    const QStringList prints = manual::identificadoresPrint(LBLcREL->text());
    CMBRPS->setVisible(!prints.isEmpty());
    BTRPS->setVisible(!prints.isEmpty());
    CMBRPS->addItems(prints);
    CMBRPS->setCurrentIndex(-1);
}

void SIS_FRMAJUDA_MANUAL_PROCESSO::CMBRPS_Click()
{
    if (CMBRELATORIO->currentText().isEmpty())
        return;
    const std::optional<QString> drs = manual::identificacaoPrint(CMBRPS->currentText());
    LBLIDprint->setText(drs.value_or(QStringLiteral("0")));
    LBLIDprint->setVisible(drs.has_value());
}

} // namespace arv::servicos
