// The document search's searches: by number or access key, the list search and
// its check, the result list and the way from one of its rows to the document.

#include "fiscal/screens/document_search/fiscal_frmdetalhe_docfiscal.h"

#include "core/db/leitura.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/tela.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace arv::fiscal {

namespace modo = ui::modo;
using A = ui::Grade::Alinhamento;

namespace {

// Value of LBLPROCESSO during a list search; CONSISTE tells it apart from modo::SEL, the search by
// number or key, to pick the check that runs.
const QString kSelPesquisa = QStringLiteral("SEL_PESQUISA");
// Compared as text with the entry in CMBTIPODOC, so it must stay spelled as the issuer cases that
// fill that list spell it.
const QString kChaveAcesso = QStringLiteral("Chave Acesso");

std::optional<qint32> codigo(const QString &rotulo)
{
    // The range test comes before the cast: 4294967351 is 2^32 + 55 and, cut to 32 bits, would
    // pass for model 55. Callers decide what no code means, either 0 or a filter left unset.
    if (const std::optional<qint64> n = db::chaveNumerica(rotulo); n && cabe32(*n))
        return static_cast<qint32>(*n);
    return std::nullopt;
}

// The list's columns; the last three are headed only for the NF-e model 55.
constexpr std::array<ui::Grade::Cabecalho, docfiscal::kColunasLista> kColunas = {{
    {u"NR FISCAL", 1000, A::CentroCentro},
    {u"EMISSÃO", 1300, A::CentroCentro},
    {u"TIPO RAZAO", 1500, A::CentroCentro},
    {u"RAZAO SOCIAL", 4500, A::EsquerdaCentro},
    {u"NOTA FISCAL", 1200, A::CentroCentro},
    {u"DATA NF", 1200, A::CentroCentro},
    {u"NATUREZA DE OPERAÇÃO", 5000, A::EsquerdaCentro},
    {u"Vl.Total Produto", 1500, A::EsquerdaCentro},
    {u"Vl.Total NF", 1500, A::EsquerdaCentro},
    {u"PRENOTA FISCAL", 5000, A::EsquerdaCentro},
    {u"OPERAÇÃO ESPECIFICA", 5000, A::EsquerdaCentro},
    {u"Destino Operação", 2000, A::EsquerdaCentro},
    {u"Situação DF", 3500, A::EsquerdaCentro},
    {u"Finalidade DF", 2000, A::EsquerdaCentro},
    {u"TIPO EMISSAO DOCFISCAL", 5000, A::EsquerdaCentro},
}};

} // namespace

// ---- Search by number or access key ----------------------------------------------------------

docfiscal::Escolhas FISCAL_FRMDETALHE_DOCFISCAL::escolhas() const
{
    docfiscal::Escolhas e;
    e.modelo = codigo(LBLIDmDF).value_or(0);
    e.mDF = LBLmDF->text();
    e.emissor = LBLIDF_EM;
    // A direction that does not read as a number goes out as 0, replacing the struct's own default
    // of 1.
    e.tpNF = codigo(LBLtpNF).value_or(0);
    e.direcao = CMBTIPO_NF->currentText();
    e.dataSessao = sessao().data;
    e.cRSS = sessao().cRSS;
    return e;
}

// Also called directly after code changes the list or its choice, because QComboBox::activated
// fires only for the user's own choices.
void FISCAL_FRMDETALHE_DOCFISCAL::CMBTIPODOC_Click()
{
    const QString tipo = CMBTIPODOC->currentText();
    if (tipo.isEmpty())
        return;
    const bool chave = tipo == kChaveAcesso;
    FRACHAVE_ACESSO->setVisible(chave);
    TXTNUMERO->setVisible(!chave);
    if (chave) {
        TXTCHAVE_PESQUISA->clear();
        TXTCHAVE_PESQUISA->setFocus();
    } else if (LBLPROCESSO != modo::INICIAR) {
        TXTNUMERO->setFocus();
    } else {
        // While the screen starts the box is only put first in the Tab order.
        ui::primeiroNaTabulacao(TXTNUMERO);
    }
}

void FISCAL_FRMDETALHE_DOCFISCAL::TXTNUMERO_KeyPress()
{
    // Enter on an empty box does nothing here, so the request for a number in consistirNumero is
    // not raised from this handler.
    if (TXTNUMERO->text().isEmpty())
        return;
    buscar(CMBTIPODOC->currentText());
}

void FISCAL_FRMDETALHE_DOCFISCAL::TXTCHAVE_PESQUISA_KeyPress()
{
    // An empty key is let through on purpose of the check, which asks for it. A search that stops
    // leaves the box empty and focused for another try.
    if (buscar(kChaveAcesso))
        return;
    TXTCHAVE_PESQUISA->clear();
    TXTCHAVE_PESQUISA->setFocus();
}

bool FISCAL_FRMDETALHE_DOCFISCAL::buscar(const QString &tipo)
{
    // Both fields are set before the check runs: CONSISTE branches on LBLPROCESSO, and
    // consistirNumero reads tipoBusca_.
    tipoBusca_ = tipo;
    LBLPROCESSO = modo::SEL.toString();
    if (!consistir())
        return false;
    INICIAR_TELA();
    return true;
}

std::optional<ui::Inconsistencia> FISCAL_FRMDETALHE_DOCFISCAL::CONSISTE()
{
    if (LBLPROCESSO == modo::SEL)
        return consistirNumero();
    if (LBLPROCESSO == kSelPesquisa)
        return consistirPesquisa();
    return std::nullopt;
}

std::optional<ui::Inconsistencia> FISCAL_FRMDETALHE_DOCFISCAL::consistirNumero()
{
    // Each search starts from nothing: no number of an earlier one lingers.
    numeros = {};
    // Only the Detalhe outcome sets the key again, so a refused or listed search cannot leave an
    // earlier document's key behind.
    chaveEncontrada.reset();
    const bool porChave = tipoBusca_ == kChaveAcesso;
    if (porChave && TXTCHAVE_PESQUISA->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("INFORME A CHAVE DE ACESSO"), TXTCHAVE_PESQUISA, QString()};
    if (!porChave && TXTNUMERO->text().isEmpty()) {
        // A disabled box could take neither focus nor typing, so it is enabled before being handed
        // back as the one to fill.
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->clear();
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O NUMERO !!!!"), TXTNUMERO, QString()};
    }
    // Text such as "abc" passes the empty test above but carries no number into the search, which
    // then answers not found.
    const docfiscal::ResultadoBusca r =
        porChave ? docfiscal::buscarPorChave(escolhas(), TXTCHAVE_PESQUISA->text())
                 : docfiscal::buscarPorNumero(escolhas(), tipoBusca_, db::chaveNumerica(TXTNUMERO->text()));
    // Copied ahead of the switch because the Varios branch filters its list by NR_DF; a refused
    // search keeps its numbers too.
    numeros = r.numeros;
    switch (r.desfecho) {
    case docfiscal::Desfecho::Recusado:
        ui::mostrarAviso(r.aviso, this);
        if (r.limparChave)
            TXTCHAVE_PESQUISA->clear();
        if (r.limparNumero) {
            TXTNUMERO->clear();
            return ui::Inconsistencia::jaMostrada(TXTNUMERO);
        }
        // No box is named here; after a refused key, TXTCHAVE_PESQUISA_KeyPress clears and focuses
        // its own box.
        return ui::Inconsistencia::jaMostrada(nullptr);
    case docfiscal::Desfecho::Varios:
        // The documents of every party with that number, under the list's filters.
        CARREGAR_GRIDDF_DETALHE(numeros.NR_DF);
        LBLPROCESSO = r.modo;
        // Nothing was refused, but reporting a stop makes buscar return before INICIAR_TELA, so
        // the list just loaded stays in view.
        return ui::Inconsistencia::jaMostrada(nullptr);
    // The check passes with LBLPROCESSO still at modo::SEL and no key set.
    case docfiscal::Desfecho::SemDetalhe: return std::nullopt;
    case docfiscal::Desfecho::Detalhe:
        chaveEncontrada = r.chave;
        LBLPROCESSO = r.modo;
        return std::nullopt;
    }
    return std::nullopt;
}

// ---- The list search -------------------------------------------------------------------------

void FISCAL_FRMDETALHE_DOCFISCAL::BTPESQUISAR_Click()
{
    LBLPROCESSO = kSelPesquisa;
    if (!consistir())
        return;
    CARREGAR_GRIDDF_DETALHE();
    // Hidden even when the list came back empty; ATUALIZAR_PESQUISA shows it again once a filter
    // changes.
    BTPESQUISAR->hide();
}

std::optional<ui::Inconsistencia> FISCAL_FRMDETALHE_DOCFISCAL::consistirPesquisa()
{
    numeros = {};
    chaveEncontrada.reset();
    // Without a period there is nothing to check, and filtroDaTela likewise leaves the dates out.
    if (CMBDATA->currentText().isEmpty())
        return std::nullopt;
    // After a failure in the check the search goes no further.
    return consistirGuardado(QStringLiteral("F-0248-00550"), QStringLiteral("CONSISTE_TEMPO"),
                             [this] { return CONSISTE_TEMPO(this); });
}

docfiscal::FiltroLista FISCAL_FRMDETALHE_DOCFISCAL::filtroDaTela(std::optional<qint32> numero) const
{
    docfiscal::FiltroLista f;
    // Model and issuer fall back to 0, while the optional codes further down stay unset when their
    // label holds no number.
    f.modelo = codigo(LBLIDmDF).value_or(0);
    f.emissor = codigo(LBLIDF_EM).value_or(0);
    // The direction is chosen only for the models that have one.
    if (modeloNfe(f.modelo))
        f.tpNF = codigo(LBLtpNF);
    if (!CMBDATA->currentText().isEmpty()) {
        f.coluna = docfiscal::colunaDataDoTexto(CMBFILTRO->currentText());
        f.datas = entradasDatas();
    }
    const partes::ParteFiltro parte = partes::parteDoFiltro(*PAINEL, false);
    f.idtRS = parte.idtRS;
    f.crs = parte.crs;
    f.matrizEFiliais = parte.matrizEFiliais;
    // The key box narrows the list only while the search is by key.
    if (CMBTIPODOC->currentText() == kChaveAcesso)
        f.chave = TXTCHAVE_PESQUISA->text();
    // Set when a number search finds several documents; the search button passes none.
    f.nrDf = numero;
    f.idSitDf = codigo(LBLIDsitDF);
    f.cnop = codigo(LBLCNOP->text());
    f.tpEmis = codigo(LBLtpEmis);
    f.idDest = codigo(LBLidDest);
    f.prnf = codigo(LBLPRNF);
    f.ofe = codigo(LBLOFE);
    f.sps = codigo(LBLSPS);
    f.ordem = docfiscal::ordemDoTexto(CMBORDENAR->currentText());
    return f;
}

void FISCAL_FRMDETALHE_DOCFISCAL::AJUSTAR_GRIDDF_DETALHE()
{
    guardar(QStringLiteral("T-0166-00834"), QStringLiteral("AJUSTAR_GRIDDF_DETALHE"), [this] {
        // A copy, since the headings are blanked per call and kColunas is constant. The number of
        // columns stays the same for every model.
        std::array<ui::Grade::Cabecalho, docfiscal::kColunasLista> colunas = kColunas;
        // Without model 55 the last three columns stand without heading, at the grid's own width.
        if (!docfiscal::colunasNfe(codigo(LBLIDmDF).value_or(0)))
            for (int c = docfiscal::kColunasComuns; c < docfiscal::kColunasLista; ++c)
                colunas[static_cast<size_t>(c)] = {u"", -1, A::Geral};
        GRIDDADOS->montarDeNovo(colunas);
    });
}

bool FISCAL_FRMDETALHE_DOCFISCAL::CARREGAR_GRIDDF_DETALHE(std::optional<qint32> numero)
{
    // Lives outside the guarded action, which returns nothing, so the result is passed out by
    // reference; a failure before the rows are read leaves it false.
    bool achou = false;
    guardar(QStringLiteral("T-0166-0835"), QStringLiteral("CARREGAR_GRIDDF_DETALHE"), [this, numero, &achou] {
        // The grid is rebuilt before the query, so the headings follow the current model and new
        // rows are not added below old ones.
        AJUSTAR_GRIDDF_DETALHE();
        const std::vector<QStringList> linhas = docfiscal::listarDocumentos(filtroDaTela(numero));
        achou = !linhas.empty();
        if (achou) {
            GRIDDADOS->adicionarLinhas(linhas);
            GRIDDADOS->setEnabled(true);
            LBLITENSELECIONADOS->setText(QStringLiteral("Foram Selecionados ") + QString::number(linhas.size())
                                         + QStringLiteral(" Items"));
            LBLITENSELECIONADOS->show();
            mostrarPagina(PAGINA_RESULTADO, true);
            FRARESULTADO->show();
            TABGERAL->setCurrentWidget(PAGINA_RESULTADO);
        } else {
            ui::mostrarAviso(db::Aviso{QStringLiteral("Não ocorreu Seleção de Dados !"), QStringLiteral("ATENÇÃO"),
                                       db::Aviso::Icone::Exclamacao},
                             this);
            mostrarPagina(PAGINA_RESULTADO, false);
        }
        LBLAJUDA->setText(QStringLiteral("De Um Duplo Click No Item da GRID Que Deseja Que DETALHAR "));
    });
    return achou;
}

void FISCAL_FRMDETALHE_DOCFISCAL::GRIDDADOS_Click(int linha)
{
    // Rows count from 1, as the click handler adds 1 to the cell's row: the first cell row, 0,
    // arrives as 1. The last valid row is linhas() - 1.
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    // The row's document is searched by its fiscal number, under the choices on screen.
    const int porFiscal = CMBTIPODOC->findText(QStringLiteral("NR FISCAL"));
    // findText gives -1 where the kinds on offer lack this one, as for model 99; the choice then
    // stays as it is.
    if (porFiscal >= 0 && CMBTIPODOC->currentIndex() != porFiscal) {
        CMBTIPODOC->setCurrentIndex(porFiscal);
        // setCurrentIndex does not emit activated, so the handler is run by hand to swap the key
        // frame for the number box.
        CMBTIPODOC_Click();
    }
    // Relies on NR FISCAL being the first entry of kColunas; moving that column means changing
    // this index.
    TXTNUMERO->setText(GRIDDADOS->texto(linha, 0));
    // The kind is passed outright rather than read from CMBTIPODOC, so the search is by fiscal
    // number even when the list does not offer it.
    buscar(QStringLiteral("NR FISCAL"));
}

} // namespace arv::fiscal
