// The report screens' frame: the pages by mode, the result shown or withdrawn, the
// print and the export.
#include "reports/frame/tela_relatorio.h"

#include "core/print/escolha_impressora.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/exportar_grade.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "parties/painel_parte.h"
#include "reports/frame/listagem_grade.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace arv::relatorios {

// The index is the frame's position in paginas_, so that list must follow the order of the tabs in
// TABGERAL. A frame that is not in it gives -1.
int TelaRelatorio::paginaDe(const QGroupBox *quadro) const
{
    const auto i = std::find(paginas_.begin(), paginas_.end(), quadro);
    return i == paginas_.end() ? -1 : static_cast<int>(i - paginas_.begin());
}

void TelaRelatorio::mostrarPagina(int pagina, bool visivel)
{
    TABGERAL->setTabVisible(pagina, visivel);
}

void TelaRelatorio::mostrarPagina(const QGroupBox *quadro, bool visivel)
{
    // For a frame outside paginas_ the index is -1, which matches no tab, so nothing changes on
    // screen.
    mostrarPagina(paginaDe(quadro), visivel);
}

void TelaRelatorio::esconderPaginas()
{
    for (int i = 0; i < TABGERAL->count(); ++i)
        mostrarPagina(i, false);
}

void TelaRelatorio::listasDaApresentacao(const QStringList &bases, qint32 cREL)
{
    constexpr qint32 kRelatorioProduto = 46;
    constexpr qint32 kRelatorioSaida = 48;
    // Report 46 gets the product orderings with "PADRÃO" alone, 48 gets the same orderings plus
    // "SAIDA", and other reports get neither.
    listasDaApresentacao(bases, cREL == kRelatorioProduto || cREL == kRelatorioSaida, cREL == kRelatorioSaida);
}

void TelaRelatorio::listasDaApresentacao(const QStringList &bases, bool porProduto, bool comSaida)
{
    CMBFILTRO->clear();
    CMBFILTRO->addItems(bases);
    CMBFILTRO->setCurrentIndex(0);
    // Called directly after the refill, so the handler runs with the new first entry selected,
    // whatever signals the combo box itself sent.
    CMBFILTRO_Click();
    CMBGRID->clear();
    CMBGRID->addItem(QStringLiteral("NORMAL"));
    CMBGRID->setCurrentIndex(0);
    CMBRELATORIO->clear();
    CMBRELATORIO->addItem(QStringLiteral("PADRÃO"));
    if (comSaida)
        CMBRELATORIO->addItem(QStringLiteral("SAIDA"));
    CMBRELATORIO->setCurrentIndex(0);
    CMBORDENAR->clear();
    if (porProduto)
        CMBORDENAR->addItems({QStringLiteral("PRODUTO"), QStringLiteral("TEMPO"), QStringLiteral("DT ENTRADA"),
                              QStringLiteral("STATUS"), QStringLiteral("DT EMISSÃO"), QStringLiteral("RAZÃO SOCIAL")});
    else
        // A list shows only an entry of its own: "TEMPO" stands alone.
        CMBORDENAR->addItem(QStringLiteral("TEMPO"));
    // Found by text because its place differs: index 1 in the product list, index 0 where it
    // stands alone.
    CMBORDENAR->setCurrentIndex(CMBORDENAR->findText(QStringLiteral("TEMPO")));
}

void TelaRelatorio::mostrarBotoesDoModo()
{
    // Print, search and export stay hidden here; a later step has to show them once they have
    // something to act on.
    for (QPushButton *b : {BtSair, BtImp, BTPESQUISAR, BTCANCELAR, BTEXCEL})
        b->hide();
    BTAJUDA->show();
    BtSair->show();
    BTCANCELAR->setVisible(LBLPROCESSO != ui::modo::INICIAR);
}

// Returns true only in the "RELATORIO" mode, with page 0 already open, so a caller can add its own
// search pages then. In the other modes the screen is complete on return.
bool TelaRelatorio::mostrarModo(const QString &ajudaInicio, std::initializer_list<QWidget *> escondidos)
{
    MOSTRAR_BOTOES();
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, LBLAJUDA, CMBOPCAO, FRADADOS, TABGERAL})
        w->hide();
    for (QWidget *w : escondidos)
        w->hide();
    // Hiding TABGERAL leaves each tab's own visibility as it was, so without this the pages of an
    // earlier report would come back when TABGERAL is shown below.
    esconderPaginas();
    FRAOPCAO->show();
    FRAOPCAO->setEnabled(true);
    LBLAJUDA->show();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        LBLAJUDA->setText(ajudaInicio);
        FRADADOS->show();
        return false;
    }
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"));
        CMBOPCAO->show();
        CMBOPCAO->setEnabled(true);
        FRADADOS->show();
        return false;
    }
    // A mode outside the three keeps the option frame and the help label, with the text that label
    // already had.
    if (LBLPROCESSO != u"RELATORIO")
        return false;
    LBLAJUDA->setText(QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"));
    // Unlike the INFORMAR branch, this one does not enable the box, which keeps its earlier state.
    CMBOPCAO->show();
    TABGERAL->show();
    mostrarPagina(0, true);
    return true;
}

void TelaRelatorio::retirarResultado()
{
    // Both outputs go together with the page, so a result that no longer matches the filters can
    // be neither printed nor exported. The grid's rows and the count text are left in place,
    // merely out of sight.
    BtImp->hide();
    BTEXCEL->hide();
    mostrarPagina(FRARESULTADO, false);
}

void TelaRelatorio::mostrarResultado(const QString &contagem, bool imprimir, bool exportar)
{
    LBLITENSELECIONADOS->setText(contagem);
    LBLITENSELECIONADOS->show();
    mostrarPagina(FRARESULTADO, true);
    // Undoes the hiding done by avisarSemRegistro, which covers the frame and the grid as well as
    // the tab.
    FRARESULTADO->show();
    GRIDDADOS->show();
    // Done after the tab is made visible, so the screen moves to a page the user can see.
    TABGERAL->setCurrentIndex(paginaDe(FRARESULTADO));
    BtImp->setVisible(imprimir);
    BTEXCEL->setVisible(exportar);
}

void TelaRelatorio::avisarSemSelecao()
{
    ui::Mensagens::atual().mostrar(this, QStringLiteral("Não ocorreu Seleção de Dados !"), QStringLiteral("ATENÇÃO"),
                                   ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
    retirarResultado();
}

void TelaRelatorio::avisarSemRegistro()
{
    ui::Mensagens::atual().mostrar(this, QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"),
                                   QStringLiteral("ATENÇÃO"), ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
    retirarResultado();
    LBLITENSELECIONADOS->hide();
    FRARESULTADO->hide();
    GRIDDADOS->hide();
}

void TelaRelatorio::imprimirRelatorio(const QString &chave,
                                      const std::function<void(impressao::EscritorPagina &)> &impressao)
{
    // Set only inside the guarded call, so it stays false when that call ends early and the notice
    // below is skipped.
    bool impresso = false;
    guardarEm(d_.impressao, QStringLiteral("IMPRESSAO"),
              [&] { impresso = impressao::imprimirComCopias(sessao().cCUARV, chave, impressao, this); });
    // A cancelled printer choice prints nothing and says nothing.
    if (!impresso)
        return;
    ui::MSG(d_.avisoImpressao, QString(), this);
    // Hidden only after a completed print; a cancelled one leaves the button ready for another
    // try.
    BtImp->hide();
}

void TelaRelatorio::testarData(ui::CaixaMascara *caixa, bool voltarFoco)
{
    // Emptied by hand, the date narrows the next search no more: a change as well.
    if (caixa->texto() == ui::mascara::DATA) {
        // A box that was blank all along narrows nothing, so merely leaving it must not withdraw
        // the result on screen.
        if (ui::esvaziadaPeloUsuario(caixa))
            ATUALIZAR_PESQUISA();
        return;
    }
    if (ui::CONSISTIR_DATA(caixa->texto())) {
        ATUALIZAR_PESQUISA();
        return;
    }
    // Refused: emptied, and a result the old date narrowed is withdrawn with it.
    ui::recusarData(caixa, [this] { ATUALIZAR_PESQUISA(); });
    // Comes last, once the refused date has been cleared, so the user returns to an empty box.
    if (voltarFoco)
        caixa->setFocus();
}

void TelaRelatorio::aoTeclarOrdem(QLineEdit *caixa, const ui::Etiqueta &etiqueta, const QString &nome,
                                  const QRadioButton *numero)
{
    // The handler reads numero at each key press, so a change of search kind takes effect at once
    // and the button must outlive the handler. Digits and backspace return false under either
    // kind, comma and period return true. A letter such as 'A' returns true only while numero is
    // checked.
    aoTecla(caixa, etiqueta, nome, [this, numero](QKeyEvent *k) {
        const int t = ui::eventos::codigoTecla(k);
        if (t == 13) {
            ATUALIZAR_PESQUISA();
            return true;
        }
        if (t == 0 || t == 8 || (t >= '0' && t <= '9'))
            return false;
        return t == ',' || t == '.' || numero->isChecked();
    });
}

// Copies what the boxes hold at the moment of the call, not what they held when the search ran;
// the two agree only as long as a filter change withdraws the result.
void TelaRelatorio::dadosListagem(DadosListagemGrade &d) const
{
    d.empresa = sessao().empresa;
    d.relatorio = CMBOPCAO->currentText();
    d.acao = CMBSEL->currentText();
    // This is the one box that may be null here; layout then keeps its default.
    if (CMBRELATORIO)
        d.layout = CMBRELATORIO->currentText();
    d.ordenar = CMBORDENAR->currentText();
    d.contagem = LBLITENSELECIONADOS->text();
    d.colunaData = CMBFILTRO->currentText();
    d.tipoData = CMBDATA->currentText();
    d.data = MSKDATA->texto();
    d.inicio = MSKDATAINICIO->texto();
    d.fim = MSKDATAFIM->texto();
    d.razaoSocial = PAINEL->LBLRAZAOSOCIAL->text();
}

void TelaRelatorio::BTEXCEL_Click()
{
    ui::EXPORTAR_GRID_EXCEL(*GRIDDADOS, d_.planilha);
    BTEXCEL->hide();
}

} // namespace arv::relatorios
