// The print buttons of the operating manual: cover sheets, listings and labels,
// each on the workstation's printer of its kind.
#include "services/manual/folhas_manual.h"
#include "services/manual/sis_frmajuda_manual_processo.h"

#include "core/print/escolha_impressora.h"
#include "core/print/escritor_pagina.h"
#include "core/print/impressoras.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
using manual::CaminhoArvore;
using manual::Campos;

namespace {

// Error tags of the print buttons and of their printouts.
constexpr int BTimprAST_Click_ = 15;
constexpr int BTimprPRC_Click_ = 16;
// Tag numbers repeat: 17 stands for this button, BTRELATORIO and BTRPS, and 19 for BTimprTABAST,
// BTAFSD and both label buttons. The procedure name passed next to the tag is what tells them
// apart, so keep the two together.
constexpr int BTimprPSE_Click_ = 17;
constexpr int BTimprTOP_Click_ = 18;
constexpr int BTimprTABAST_Click_ = 19;
constexpr int BTimprTABTOP_Click_ = 20;
constexpr int BTimprTABPRC_Click_ = 21;
constexpr int BTimprTABPSE_Click_ = 22;
constexpr int BTRELATORIO_Click_ = 17;
constexpr int BTRPS_Click_ = 17;
constexpr int BTAFSD_Click_ = 19;
constexpr int BTETIQUETA_Click_ = 19;
constexpr int BTETQASF_Click_ = 19;
// From here on the tags belong to the printouts. They go to guardar inside imprimir, while the
// button tags above go to aoClicarBotao. Here too numbers are shared, such as 24 by the step,
// report and print sheets.
constexpr int RELATORIO_PSE_ = 24;
constexpr int RELATORIO_PRC_ = 25;
constexpr int RELATORIO_TOP_ = 26;
constexpr int RELATORIO_AST_ = 27;
constexpr int RELATORIO_RELATORIOS_ = 24;
constexpr int RELATORIO_RPS_ = 24;
constexpr int RELATORIO_TABAST_ = 27;
constexpr int RELATORIO_AFSD_ = 27;
constexpr int IMPRIMIR_ETIQUETA_PASTA_ = 28;
constexpr int IMPRIMIR_ETIQUETA_ASF_ = 29;

// The kind passed to imprimir does two jobs: it picks the workstation's printer and the wording of
// the success message. Any kind other than kEtiqueta is told as a report.
const QString kRelatorio = QStringLiteral("RELATORIO");
const QString kEtiqueta = QStringLiteral("ETIQUETA");

} // namespace

// Builds the two label forms. Nothing is checked or converted here: the click handlers in
// ligarImpressoes read the fields as typed, so an empty field reaches the label as empty text. The
// page has no parent until the caller gives it one.
QWidget *SIS_FRMAJUDA_MANUAL_PROCESSO::montarAbaCadastro()
{
    auto *pagina = new QWidget;
    Frame1 = kit::quadro(pagina, "Frame1", QStringLiteral("ETIQUETAS DE PASTA"));
    TXTPASTA = kit::caixa(Frame1, "TXTPASTA");
    // The text goes to the label as it stands; it is not turned into a number of copies.
    TXTQTDPASTA = kit::caixa(Frame1, "TXTQTDPASTA");
    OPTUNICA = kit::opcao(Frame1, "OPTUNICA", QStringLiteral("INDIVIDUAL"));
    OPTQTDE = kit::opcao(Frame1, "OPTQTDE", QStringLiteral("QTDE"));
    BTETIQUETA = kit::botao(Frame1, "BTETIQUETA", QStringLiteral("ETQ PASTA"));
    BTETIQUETA->setToolTip(QStringLiteral("IMPRIME A TABELA ASSUNTO"));
    auto *g1 = new QGridLayout(Frame1);
    g1->addWidget(kit::legenda(Frame1, QStringLiteral("PASTA")), 0, 0);
    g1->addWidget(TXTPASTA, 0, 1, 1, 2);
    g1->addWidget(kit::legenda(Frame1, QStringLiteral("QTD/SEQ  ")), 1, 0);
    g1->addWidget(TXTQTDPASTA, 1, 1, 1, 2);
    g1->addWidget(OPTUNICA, 2, 1);
    g1->addWidget(OPTQTDE, 2, 2);
    g1->addWidget(BTETIQUETA, 3, 2);
    g1->setColumnStretch(1, 1);

    Frame2 = kit::quadro(pagina, "Frame2", QStringLiteral("ETIQUETAS DE ASF"));
    TXTASF = kit::caixa(Frame2, "TXTASF");
    TXTNOME_ASF = kit::caixa(Frame2, "TXTNOME_ASF");
    TXTDETALHEAFS = kit::caixa(Frame2, "TXTDETALHEAFS");
    BTETQASF = kit::botao(Frame2, "BTETQASF", QStringLiteral("ETQ ASF"));
    BTETQASF->setToolTip(QStringLiteral("IMPRIME A TABELA ASSUNTO"));
    auto *g2 = new QGridLayout(Frame2);
    g2->addWidget(kit::legenda(Frame2, QStringLiteral("ASF")), 0, 0);
    g2->addWidget(TXTASF, 0, 1);
    g2->addWidget(kit::legenda(Frame2, QStringLiteral("NOME ASF ")), 1, 0);
    g2->addWidget(TXTNOME_ASF, 1, 1);
    g2->addWidget(kit::legenda(Frame2, QStringLiteral("DETALHE")), 2, 0);
    g2->addWidget(TXTDETALHEAFS, 2, 1);
    g2->addWidget(BTETQASF, 3, 1, Qt::AlignRight);
    g2->setColumnStretch(1, 1);

    auto *l = new QVBoxLayout(pagina);
    l->addWidget(Frame1);
    l->addWidget(Frame2);
    // Takes the spare height, so both frames stay at the top of the tab.
    l->addStretch(1);
    return pagina;
}

// Reads the widgets at the moment of the call, hidden ones too, such as LBLLAST. Levels below the
// latest choice may still carry the code of an earlier one, so a sheet should rely on the levels
// down to its own.
CaminhoArvore SIS_FRMAJUDA_MANUAL_PROCESSO::caminho() const
{
    // Filled by position: a code and its text for subject, topic, procedure, step and report, in
    // that order. The order must follow the fields of CaminhoArvore; as all values are strings, a
    // swapped pair would still compile.
    return {LBLLAST->text(),    CMBDOC_AST->currentText(),          LBLTOP->text(), CMBDOC_TOPICO->currentText(),
            LBLPRC->text(),     CMBDOC_PROCEDIMENTO->currentText(), LBLPSE->text(), CMBPROCESSOS->currentText(),
            LBLcREL->text(),    CMBRELATORIO->currentText()};
}

// Works in two stages: preparar reads the data and returns the function that draws the sheet, and
// that function runs once the document is being printed. A read that throws thus ends the run
// before imprimirNaAtual is called.
void SIS_FRMAJUDA_MANUAL_PROCESSO::imprimir(const QString &tipo, int procedimento, const QString &nome,
                                            const QString &arquivo, const std::function<Impressao()> &preparar)
{
    // Chosen anew for each print, by kind and workstation, and outside guardar, so a failure here
    // does not run under the printout's tag. LBLPRINT keeps the device afterwards.
    LBLPRINT = impressao::OBTER_IMPRESSORA(tipo, sessao().cCUARV);
    impressao::SELECIONAR_IMPRESSORA(LBLPRINT);
    // Declared outside the guarded block because the message below depends on it after guardar has
    // returned.
    bool encerrado = false;
    guardar(procedimento, nome, [&] {
        const Impressao folha = preparar();
        // Two flags, because drawing the sheet is not yet the end of the print. fim tells that
        // folha ran through; it is copied to encerrado after imprimirNaAtual has returned. If
        // ending the document throws, fim is true but encerrado stays false, and no success is
        // told. If the drawing function is not called at all, both stay false.
        bool fim = false;
        impressao::imprimirNaAtual(arquivo, [&](impressao::EscritorPagina &e) {
            folha(e);
            fim = true;
        });
        encerrado = fim;
    });
    // Told only once the document was ended: a failed print ended the run instead.
    if (encerrado)
        ui::MSG(tipo == kEtiqueta ? QStringLiteral("ETIQUETA IMPRESSO COM SUCESSO")
                                  : QStringLiteral("RELATORIO IMPRESSO COM SUCESSO"),
                QString(), this);
}

// Connects the print buttons of the tree and of the label tab, so montarAbaProcessos and
// montarAbaCadastro must have created them before. Each click ends in imprimir; the handlers
// differ in the data they read and the sheet they draw.
void SIS_FRMAJUDA_MANUAL_PROCESSO::ligarImpressoes()
{
    // A cover sheet: the path chosen in the tree and the children it lists.
    auto capa = [this](QPushButton *botao, int tagBotao, const QString &nomeBotao, int tagFolha, const QString &nomeFolha,
                       const QString &arquivo, auto folha) {
        // The handler outlives this call, so it copies the tags, names and folha; references to
        // capa's parameters would dangle by the time of the click. caminho() sits in the innermost
        // function and therefore reads the tree at each print, not when the button is connected.
        aoClicarBotao(botao, tagBotao, nomeBotao, [=, this] {
            imprimir(kRelatorio, tagFolha, nomeFolha, arquivo, [=, this]() -> Impressao { return folha(caminho()); });
        });
    };
    capa(BTimprAST, BTimprAST_Click_, QStringLiteral("BTimprAST_Click"), RELATORIO_AST_, QStringLiteral("RELATORIO_AST"),
         QStringLiteral("CAPA_AST"), [](const CaminhoArvore &c) -> Impressao {
             // c refers to a temporary that is gone when this function returns, so the drawing
             // function takes its own copy. The list l is read here, in the preparing stage, and
             // not while the page is being drawn. The other cover sheets follow the same pattern.
             return [c, l = manual::topicosDoAssunto(c.ast)](impressao::EscritorPagina &e) {
                 manual::RELATORIO_AST(e, c, l);
             };
         });
    capa(BTimprTOP, BTimprTOP_Click_, QStringLiteral("BTimprTOP_Click"), RELATORIO_TOP_, QStringLiteral("RELATORIO_TOP"),
         QStringLiteral("CAPA_TOP"), [](const CaminhoArvore &c) -> Impressao {
             return [c, l = manual::procedimentosDoTopico(c.top)](impressao::EscritorPagina &e) {
                 manual::RELATORIO_TOP(e, c, l);
             };
         });
    capa(BTimprPRC, BTimprPRC_Click_, QStringLiteral("BTimprPRC_Click"), RELATORIO_PRC_, QStringLiteral("RELATORIO_PRC"),
         QStringLiteral("CAPA_PRC"), [](const CaminhoArvore &c) -> Impressao {
             return [c, l = manual::passosDoProcedimento(c.prc)](impressao::EscritorPagina &e) {
                 manual::RELATORIO_PRC(e, c, l);
             };
         });
    // A step's sheet needs the path alone, so there is no list to read first.
    capa(BTimprPSE, BTimprPSE_Click_, QStringLiteral("BTimprPSE_Click"), RELATORIO_PSE_, QStringLiteral("RELATORIO_PSE"),
         QStringLiteral("CAPA_PSE"), [](const CaminhoArvore &c) -> Impressao {
             return [c](impressao::EscritorPagina &e) { manual::RELATORIO_PSE(e, c); };
         });
    capa(BTRELATORIO, BTRELATORIO_Click_, QStringLiteral("BTRELATORIO_Click"), RELATORIO_RELATORIOS_,
         QStringLiteral("RELATORIO_RELATORIOS"), QStringLiteral("CAPA_RELATORIOS"),
         [](const CaminhoArvore &c) -> Impressao {
             // Reads by the step's code, not by the report picked in CMBRELATORIO, so the sheet
             // can be printed before a report is chosen; mostrarRelatoriosDoPasso shows the button
             // at that point already.
             return [c, l = manual::relatoriosDoPassoImpressos(c.pse)](impressao::EscritorPagina &e) {
                 manual::RELATORIO_RELATORIOS(e, c, l);
             };
         });
    capa(BTRPS, BTRPS_Click_, QStringLiteral("BTRPS_Click"), RELATORIO_RPS_, QStringLiteral("RELATORIO_RPS"),
         QStringLiteral("CAPA_RPS"), [](const CaminhoArvore &c) -> Impressao {
             // Reads by the report's code. The entry picked in CMBRPS is not part of the path and
             // does not narrow the list.
             return [c, l = manual::printsDoRelatorio(c.crel)](impressao::EscritorPagina &e) {
                 manual::RELATORIO_RPS(e, c, l);
             };
         });

    // Listings do not go through capa, as they need no path from the tree. The table is read again
    // at each click.
    aoClicarBotao(BTimprTABAST, BTimprTABAST_Click_, QStringLiteral("BTimprTABAST_Click"), [this] {
        imprimir(kRelatorio, RELATORIO_TABAST_, QStringLiteral("RELATORIO_TABAST"), QStringLiteral("TABELA_AST"),
                 []() -> Impressao {
                     return [l = manual::assuntos()](impressao::EscritorPagina &e) { manual::RELATORIO_TABAST(e, l); };
                 });
    });
    // The catalogues of the lower levels: the whole live table of the level.
    aoClicarBotao(BTimprTABTOP, BTimprTABTOP_Click_, QStringLiteral("BTimprTABTOP_Click"), [this] {
        // The printout runs under the button's own tag and name, here 20 for both, as do the next
        // two listings; RELATORIO_TABAST and RELATORIO_AFSD have names of their own.
        imprimir(kRelatorio, BTimprTABTOP_Click_, QStringLiteral("BTimprTABTOP_Click"), QStringLiteral("TABELA_TOP"),
                 []() -> Impressao {
                     return [l = manual::topicos()](impressao::EscritorPagina &e) { manual::RELATORIO_TABTOP(e, l); };
                 });
    });
    aoClicarBotao(BTimprTABPRC, BTimprTABPRC_Click_, QStringLiteral("BTimprTABPRC_Click"), [this] {
        imprimir(kRelatorio, BTimprTABPRC_Click_, QStringLiteral("BTimprTABPRC_Click"), QStringLiteral("TABELA_PRC"),
                 []() -> Impressao {
                     return [l = manual::procedimentos()](impressao::EscritorPagina &e) {
                         manual::RELATORIO_TABPRC(e, l);
                     };
                 });
    });
    aoClicarBotao(BTimprTABPSE, BTimprTABPSE_Click_, QStringLiteral("BTimprTABPSE_Click"), [this] {
        imprimir(kRelatorio, BTimprTABPSE_Click_, QStringLiteral("BTimprTABPSE_Click"), QStringLiteral("TABELA_PSE"),
                 []() -> Impressao {
                     return [l = manual::passos()](impressao::EscritorPagina &e) { manual::RELATORIO_TABPSE(e, l); };
                 });
    });
    aoClicarBotao(BTAFSD, BTAFSD_Click_, QStringLiteral("BTAFSD_Click"), [this] {
        // Shares its tag with RELATORIO_TABAST and RELATORIO_AST, so the name has to stay
        // distinct.
        imprimir(kRelatorio, RELATORIO_AFSD_, QStringLiteral("RELATORIO_AFSD"), QStringLiteral("CURSOS_AFSD"),
                 []() -> Impressao {
                     return [l = manual::cursosAfsd()](impressao::EscritorPagina &e) { manual::RELATORIO_AFSD(e, l); };
                 });
    });
    // Whatever the option buttons show, a click prints one label.
    aoClicarBotao(BTETIQUETA, BTETIQUETA_Click_, QStringLiteral("BTETIQUETA_Click"), [this] {
        // kEtiqueta sends this to the workstation's label printer and selects the label wording of
        // the success message.
        imprimir(kEtiqueta, IMPRIMIR_ETIQUETA_PASTA_, QStringLiteral("IMPRIMIR_ETIQUETA_PASTA"),
                 QStringLiteral("ETIQUETA_PASTA"), [this]() -> Impressao {
                     // The field texts are copied into d while preparing, so the drawing function
                     // does not touch the widgets.
                     return [d = manual::EtiquetaPasta{TXTPASTA->text(), TXTQTDPASTA->text()}](
                                impressao::EscritorPagina &e) { manual::IMPRIMIR_ETIQUETA_PASTA(e, d); };
                 });
    });
    aoClicarBotao(BTETQASF, BTETQASF_Click_, QStringLiteral("BTETQASF_Click"), [this] {
        imprimir(kEtiqueta, IMPRIMIR_ETIQUETA_ASF_, QStringLiteral("IMPRIMIR_ETIQUETA_ASF"),
                 QStringLiteral("ETIQUETA_ASF"), [this]() -> Impressao {
                     // Filled by position like the folder label: ASF, name, detail. All three are
                     // text, so a changed order would go unnoticed by the compiler.
                     return [d = manual::EtiquetaAsf{TXTASF->text(), TXTNOME_ASF->text(), TXTDETALHEAFS->text()}](
                                impressao::EscritorPagina &e) { manual::IMPRIMIR_ETIQUETA_ASF(e, d); };
                 });
    });
}

} // namespace arv::servicos
