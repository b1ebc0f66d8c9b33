// The forecast screen's search: the customer, the date filter and the other
// criteria, the invoice selection with its marks, the pending-invoice spreadsheet
// and the statement of one invoice.
#include "finance/postings/forecast/financeiro_frmprevisaopag_receita.h"

#include "checks/protocolos.h"
#include "core/db/conexao.h"
#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/records/consultas_validacao.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/postings/forecast/previsao_grades.h"
#include "finance/postings/forecast/previsao_tela_interno.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace previsao_tela;
namespace pv = previsao;
namespace gr = previsao::grades;

namespace {

// The code of a reference table's row by its text, "0" when none. The lists offer
// live rows only: the shared look-up takes a live row before a deleted namesake,
// whose code would narrow the search to nothing the list shows.
QString codigoPorTexto(const QString &tabela, const QString &colunaTexto, const QString &colunaCodigo,
                       const QString &texto)
{
    return QString::number(db::OBTER_CODIGO(texto, tabela, colunaTexto, colunaCodigo));
}

// A control or protocol number as typed; none for text that reads as no 32-bit
// number, which the checks refuse as not found without looking for a stand-in.
std::optional<qint32> numeroLido(const QLineEdit *c)
{
    bool ok = false;
    const qint32 n = c->text().trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

// The kinds of the date filter with the mask, the empty text and the caption of their box.
struct TipoData {
    const char16_t *tipo;
    QStringView mascara;
    const char16_t *legenda;
};
const TipoData kTiposData[] = {
    {u"ANO", u"____", u"ANO"},
    {u"DIA/MES/ANO", ui::mascara::DATA, u"DATA(DIA)"},
    {u"DIA/MES", u"__/__", u"DIA/MES"},
    {u"DIA/ANO", u"__/____", u"DIA/ANO"},
    {u"MES/ANO", ui::mascara::MES_ANO, u"MES/ANO"},
    {u"PERIODO", ui::mascara::DATA, nullptr},
};

const TipoData *tipoData(const QString &tipo)
{
    for (const TipoData &t : kTiposData)
        if (tipo == QStringView(t.tipo))
            return &t;
    return nullptr;
}

// The invoice value of a selection row (its column 4), 0 when it has none.
texto::Dinheiro valorLinha(const ui::Grade &g, int linha)
{
    return texto::Dinheiro::doBrasil(g.texto(linha, gr::sel::VL_FATURAMO), texto::Arredondamento::MetadeParaCima)
        .value_or(texto::Dinheiro());
}

} // namespace

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::ligarPesquisa()
{
    namespace f = ui::filtros;
    for (QWidget *w : {static_cast<QWidget *>(CMBSEL), static_cast<QWidget *>(CMBTIPORAZAO),
                       static_cast<QWidget *>(CMBFILTRO), static_cast<QWidget *>(CMBDATA),
                       static_cast<QWidget *>(TXTOC), static_cast<QWidget *>(MSKDATA),
                       static_cast<QWidget *>(MSKDATAINICIO), static_cast<QWidget *>(MSKDATAFIM),
                       static_cast<QWidget *>(MSKDT_EM), static_cast<QWidget *>(MSKDT_PPGTO),
                       static_cast<QWidget *>(MSKDT_NFFAT), static_cast<QWidget *>(TXTNR_NFFAT),
                       static_cast<QWidget *>(TXTNR_CTRLS), static_cast<QWidget *>(TXTNR_ERM)})
        w->installEventFilter(this);

    // Key rules.
    for (QLineEdit *t : {TXTNR_NFFAT, TXTNR_DUPLFAT, TXTNR_CTRLS, TXTNR_ERM, TXTQTDE})
        f::somenteDigitos(t);
    f::semVirgulaPonto(TXTIR_CLIENTE);
    // The order box takes digits alone while the order is named by its number.
    ui::eventos::regraTecla(TXTOC, [this](QKeyEvent *k) {
        const int codigo = ui::eventos::codigoTecla(k);
        if (codigo == 0)
            return false;
        bool recusada = false;
        guardar(etiqueta248(584), QStringLiteral("TXTOCC_KeyPress"),
                [&] { recusada = f::recusaTeclaPedido(codigo, OPTNR_OC->isChecked()); });
        return recusada;
    });
    for (QWidget *t : {static_cast<QWidget *>(TXTIR_CLIENTE), static_cast<QWidget *>(TXTOC),
                       static_cast<QWidget *>(TXTItemOC), static_cast<QWidget *>(CMBORDENAR->lineEdit())})
        f::maiusculas(t);
    // A key typed in the order list reaches the list, which hands it to its line box
    // past that box's own rules.
    f::maiusculas(CMBORDENAR);
    const auto oferecer = [this] { ATUALIAR_PESQUISA(); };
    aoEnter(TXTNR_NFFAT, proc::TXTNR_NFFAT_KeyPress, QStringLiteral("TXTNR_NFFAT_KeyPress "), oferecer);
    aoEnter(MSKDT_NFFAT, proc::MSKDT_NFFAT_KeyPress, QStringLiteral("MSKDT_NFFAT_KeyPress"), oferecer);
    f::enterExecuta(TXTNR_ERM, oferecer);
    f::enterExecuta(TXTOC, oferecer);
    aoEnter(TXTIR_CLIENTE, proc::TXTIR_CLIENTE_KeyPress, QStringLiteral("TXTIR_CLIENTE_KeyPress "),
            [this] { MSKDT_PPGTO->setFocus(); });
    f::enterExecuta(MSKDATAINICIO, [this] { MSKDATAFIM->setFocus(); });
    f::enterExecuta(TXTNR_CTRLS, [this] { TXTNR_ERM->setFocus(); });
    ui::instalarFiltroValor(TXTvDuplFat);

    // The customer.
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        // No tag of its own: a failure of the type list's own choice is recorded
        // untagged under its name, never under another handler's tag.
        guardar(QString(), QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(proc::CMBRAZAOSOCIAL_Click, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); });
    });
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this](QLabel *r) {
        if (r == LBLRAZAOSOCIAL)
            rotuloDoClienteClicado(false);
    });
    // The type list's caption gives the chosen customer up too (a new name list).
    ui::eventos::aoClicar(LBLTIPORS, [this] { rotuloDoClienteClicado(true); });

    // The date filter.
    // Another field empties the kind, so the next search reads no date: it is offered,
    // or a list without the date could not be asked for with the button hidden.
    connect(CMBFILTRO, &QComboBox::activated, this, [this] {
        guardar(proc::CMBFILTRO_Click, QStringLiteral("CMBFILTRO_Click"), [this] {
            CMBFILTRO_Click();
            ATUALIAR_PESQUISA();
        });
    });
    connect(CMBDATA, &QComboBox::activated, this,
            [this] { guardar(proc::CMBDATA_Click, QStringLiteral("CMBDATA_Click"), [this] { CMBDATA_Click(); }); });
    connect(LBLMFILTRAR, &QLabel::linkActivated, this, [this] {
        guardar(proc::LBLMFILTRAR_Click, QStringLiteral("LBLMFILTRAR_Click"), [this] { LBLMFILTRAR_Click(); });
    });
    connect(LBLMSEL, &QLabel::linkActivated, this,
            [this] { guardar(proc::LBLMSEL_Click, QStringLiteral("LBLMSEL_Click"), [this] { LBLMFILTRAR_Click(); }); });
    connect(LBLMDATA, &QLabel::linkActivated, this,
            [this] { guardar(proc::LBLMDATA_Click, QStringLiteral("LBLMDATA_Click"), [this] { LBLMDATA_Click(); }); });
    // A date typed after a search narrows the next one: the search is offered again,
    // or the new date could not be searched with the button hidden.
    for (ui::CaixaMascara *m : {MSKDATA, MSKDATAINICIO, MSKDATAFIM})
        connect(m, &QLineEdit::textEdited, this, [this] { ATUALIAR_PESQUISA(); });
    connect(LBLINICIO, &QLabel::linkActivated, this, [this] {
        guardar(proc::LBLINICIO_Click, QStringLiteral("LBLINICIO_Click "), [this] {
            MSKDATAINICIO->esvaziar();
            ATUALIAR_PESQUISA();
            MSKDATAINICIO->setFocus();
        });
    });
    connect(LBLFIM, &QLabel::linkActivated, this, [this] {
        guardar(proc::LBLFIM_Click, QStringLiteral("LBLFIM_Click"), [this] {
            MSKDATAFIM->esvaziar();
            ATUALIAR_PESQUISA();
            MSKDATAFIM->setFocus();
        });
    });

    // Invoice note.
    connect(CMBMODELO_NFFATURA, &QComboBox::activated, this, [this] {
        guardar(proc::CMBMODELO_NFFATURA_Click, QStringLiteral("CMBMODELO_NFFATURA_Click"),
                [this] { CMBMODELO_NFFATURA_Click(); });
    });

    // Customer order.
    for (QRadioButton *o : {OPTOC, OPTNR_OC})
        connect(o, &QRadioButton::clicked, this, [this, o] {
            const bool texto = o == OPTOC;
            guardar(etiqueta248(texto ? 586 : 587), texto ? QStringLiteral("OPTOCC_Click") : QStringLiteral("OPTNR_OCC_Click"),
                    [this] {
                        ATUALIAR_PESQUISA();
                        TXTOC->clear();
                        TXTOC->setFocus();
                    });
        });
    // Every search reads the order: another one typed after a search, or the box
    // emptied by hand, is searched again, as a changed date is; Enter is not needed.
    connect(TXTOC, &QLineEdit::textEdited, this, [this] { ATUALIAR_PESQUISA(); });
    connect(LBLMPESQUISA_OC, &QLabel::linkActivated, this, [this] {
        guardar(etiqueta248(589), QStringLiteral("LBLMPESQUISA_OCC_Click"), [this] {
            TXTOC->clear();
            // An emptied filter is searched again, as a changed one is.
            ATUALIAR_PESQUISA();
            TXTOC->setFocus();
        });
    });
    // The order type list is never filled here, nor is the side of the titles that
    // picks its table known: a type chosen looks up no code.
    ui::eventos::semDigitacao(CMBTIPO_OC);
    aoEscolher(CMBTIPO_OC, etiqueta248(583), QStringLiteral("CMBTIPOOCC_Click "), [this] {
        if (CMBTIPO_OC->currentText().isEmpty())
            return;
        ATUALIAR_PESQUISA();
        TXTOC->clear();
        TXTOC->setFocus();
    });
    aoLink(LBLMTIPO_OC, etiqueta248(588), QStringLiteral("LBLMTIPO_OCC_Click"), [this] {
        CMBTIPO_OC->setCurrentIndex(-1);
        LBLIDtOC.clear();
        ATUALIAR_PESQUISA();
        CMBTIPO_OC->setFocus();
    });
    // The order item follows the order box's key rule; leaving it offers the search.
    aoTecla(TXTItemOC, etiqueta248(590), QStringLiteral("TXTItemOCC_KeyPress"), [this](QKeyEvent *k) {
        const int codigo = ui::eventos::codigoTecla(k);
        if (codigo == 13)
            ATUALIAR_PESQUISA();
        return ui::filtros::recusaTeclaPedido(codigo, OPTNR_OC->isChecked());
    });
    aoSair(TXTItemOC, etiqueta248(591), QStringLiteral("TXTItemOCC_LostFocus"), [this] { ATUALIAR_PESQUISA(); });
    aoLink(LBLmItemOCC, etiqueta248(592), QStringLiteral("LBLmItemOCC_Click"), [this] {
        TXTItemOC->clear();
        ATUALIAR_PESQUISA();
    });

    // Exit control and protocol.
    connect(CMBTIPO_CTRLS, &QComboBox::activated, this, [this] {
        guardar(etiqueta248(5035), QStringLiteral("CMBTIPO_CTRLS_Click "), [this] { CMBTIPO_CTRLS_Click(); });
    });
    connect(LBLMCTRLS, &QLabel::linkActivated, this, [this] {
        guardar(etiqueta248(5036), QStringLiteral("LBLMCTRLS_Click"), [this] {
            CMBTIPO_CTRLS->setCurrentIndex(-1);
            LBLIDtCTRLS.clear();
            guardar(etiqueta248(5039), QStringLiteral("LBLMNR_CTRLS_Click"), [this] { TXTNR_CTRLS->clear(); });
            ATUALIAR_PESQUISA();
        });
    });
    connect(LBLMNRCTRLS, &QLabel::linkActivated, this, [this] {
        guardar(etiqueta248(5039), QStringLiteral("LBLMNR_CTRLS_Click"), [this] {
            TXTNR_CTRLS->clear();
            ATUALIAR_PESQUISA();
            TXTNR_CTRLS->setFocus();
        });
    });
    connect(LBLMERM, &QLabel::linkActivated, this,
            [this] {
                guardar(etiqueta248(5042), QStringLiteral("LBLMERM_Click"), [this] {
                    TXTNR_ERM->clear();
                    ATUALIAR_PESQUISA();
                });
            });

    // Ordering and the search itself.
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(proc::CMBORDENAR_Click, QStringLiteral("CMBORDENAR_Click"), [this] {
            if (!CMBORDENAR->currentText().isEmpty())
                ATUALIAR_PESQUISA();
        });
    });
    connect(LBLMORDENAR, &QLabel::linkActivated, this, [this] {
        guardar(proc::LBLMORDENAR_Click, QStringLiteral("LBLMORDENAR_Click"), [this] {
            CMBORDENAR->setCurrentIndex(-1);
            CMBORDENAR->setEditText(QString());
            CMBORDENAR->setFocus();
        });
    });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTPESQUISAR_Click, QStringLiteral("BTPESQUISAR_Click"), [this] { BTPESQUISAR_Click(); });
    });

    // Marks of the selection.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int linha, int) {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this, linha] { GRIDDADOS_Click(linha + 1); });
    });
    connect(BTMARCAR, &QPushButton::clicked, this,
            [this] { guardar(proc::BTMARCAR_Click, QStringLiteral("BTMARCAR_Click"), [this] { BTMARCAR_Click(); }); });

    // The models of the spreadsheet.
    connect(OPTPADRAO, &QRadioButton::clicked, this, [this] {
        guardar(proc::OPTPADRAO_Click, QStringLiteral("OPTPADRAO_Click "), [this] {
            FRAPLANILIA_PADRAO->show();
            FRAPLANILIA_PERS->hide();
        });
    });
    connect(OPTPERSONALIZADO, &QRadioButton::clicked, this, [this] {
        guardar(proc::OPTPERSONALIZADO_Click, QStringLiteral("OPTPERSONALIZADO_Click "), [this] {
            FRAPLANILIA_PADRAO->hide();
            FRAPLANILIA_PERS->show();
        });
    });
}

// ---- The customer ------------------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->currentText().isEmpty())
        return;
    // A new name list: no customer is chosen until a name is taken from it.
    PAINEL->limpar();
    LBLKUV.clear();
    PAINEL->CMBTIPORAZAO_Click();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CMBRAZAOSOCIAL_Click()
{
    PAINEL->CMBRAZAOSOCIAL_Click();
    if (CMBRAZAOSOCIAL->currentText().isEmpty()) {
        // The branch picker was cancelled: the name and the party are gone.
        PAINEL->limpar();
        LBLKUV.clear();
    } else if (PAINEL->parte.CRS.isEmpty()) {
        // Nothing found by that name (the user was told): no earlier customer stays behind.
        PAINEL->limpar();
        LBLKUV.clear();
        CMBRAZAOSOCIAL->setCurrentIndex(-1);
        CMBRAZAOSOCIAL->setFocus();
    } else {
        // The flag is the party the name found, the head office, before the branch
        // picker took one of its branches: the group's spreadsheet stays its own.
        const QString &doNome = PAINEL->parte.CRSDoNome.isEmpty() ? PAINEL->parte.CRS : PAINEL->parte.CRSDoNome;
        LBLKUV = db::OBTER_KUV_CLIENTE(doNome.toInt());
        BTCANCELAR->show();
    }
    // In every step, the import's included: the customer taken over can be searched.
    BTPESQUISAR->show();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::rotuloDoClienteClicado(bool tipo)
{
    // The chosen customer is changed only where it is chosen.
    if (LBLPROCESSO != modo::INFORMAR && LBLPROCESSO != modo::PESQUISAR)
        return;
    guardar(tipo ? proc::LBLTIPORS_Click : proc::LBLRAZAOSOCIAL_Click,
            tipo ? QStringLiteral("LBLTIPORS_Click") : QStringLiteral("LBLRAZAOSOCIAL_Click"),
            [this] { LBLRAZAOSOCIAL_Click(); });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::LBLRAZAOSOCIAL_Click()
{
    PAINEL->reiniciarEscolha();
    PAINEL->limpar();
    LBLKUV.clear();
    // The customer narrows the list: giving it up asks for a new search.
    ATUALIAR_PESQUISA();
}

// ---- Date filter ---------------------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CMBFILTRO_Click()
{
    if (CMBFILTRO->currentText().isEmpty())
        return;
    for (QWidget *w : {static_cast<QWidget *>(MSKDATAINICIO), static_cast<QWidget *>(MSKDATAFIM),
                       static_cast<QWidget *>(MSKDATA), static_cast<QWidget *>(LBLINICIO),
                       static_cast<QWidget *>(LBLFIM), static_cast<QWidget *>(LBLMDATA)})
        w->hide();
    CMBDATA->clear();
    for (const TipoData &t : kTiposData)
        CMBDATA->addItem(QString::fromUtf16(t.tipo));
    CMBDATA->setCurrentIndex(-1);
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CMBDATA_Click()
{
    for (QWidget *w : {static_cast<QWidget *>(MSKDATAINICIO), static_cast<QWidget *>(MSKDATAFIM),
                       static_cast<QWidget *>(MSKDATA), static_cast<QWidget *>(LBLINICIO),
                       static_cast<QWidget *>(LBLFIM), static_cast<QWidget *>(LBLMDATA)})
        w->hide();
    ATUALIAR_PESQUISA();
    const TipoData *t = tipoData(CMBDATA->currentText());
    if (t && !t->legenda) {
        for (ui::CaixaMascara *m : {MSKDATAINICIO, MSKDATAFIM}) {
            m->esvaziar();
            m->setEnabled(true);
            m->show();
        }
        LBLINICIO->show();
        LBLFIM->show();
        MSKDATAINICIO->setFocus();
    } else if (t) {
        MSKDATA->setMascara(t->mascara);
        LBLMDATA->setText(QString::fromUtf16(t->legenda));
        LBLMDATA->show();
        MSKDATA->setEnabled(true);
        MSKDATA->show();
        MSKDATA->setFocus();
    }
    ATUALIAR_PESQUISA();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::LBLMFILTRAR_Click()
{
    CMBDATA->setCurrentIndex(-1);
    CMBFILTRO_Click();
    ATUALIAR_PESQUISA();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::LBLMDATA_Click()
{
    const TipoData *t = tipoData(CMBDATA->currentText());
    if (t && !t->legenda) {
        MSKDATAINICIO->esvaziar();
        MSKDATAFIM->esvaziar();
    } else if (t) {
        MSKDATA->setMascara(t->mascara);
    }
    ATUALIAR_PESQUISA();
    if (t && !t->legenda)
        MSKDATAINICIO->setFocus();
    else
        MSKDATA->setFocus();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::datasAoSair(ui::CaixaMascara *caixa)
{
    if (caixa == MSKDATA && CMBDATA->currentText() != u"DIA/MES/ANO")
        return;
    if (caixa->texto() == ui::mascara::DATA)
        return;
    if (ui::CONSISTIR_DATA(caixa->texto()))
        return;
    ui::MSG(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), QString(), this);
    // A period box is emptied; the single date stays for the search's own check.
    if (caixa != MSKDATA)
        caixa->setText(ui::mascara::DATA.toString());
}

// ---- Invoice note and exit control ------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CMBMODELO_NFFATURA_Click()
{
    if (CMBMODELO_NFFATURA->currentText().isEmpty())
        return;
    TXTNR_NFFAT->clear();
    LBLmDFat = codigoPorTexto(QStringLiteral("fiscalztr_modelodocfiscal_fatura"), QStringLiteral("MODELO_NFFATURA"),
                              QStringLiteral("mDFat"), CMBMODELO_NFFATURA->currentText());
    ATUALIAR_PESQUISA();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::TXTNR_NFFAT_LostFocus()
{
    // A note emptied by hand, or accepted, narrows the next search otherwise: it is offered.
    if (TXTNR_NFFAT->text().isEmpty()) {
        if (ui::esvaziadaPeloUsuario(TXTNR_NFFAT))
            ATUALIAR_PESQUISA();
        return;
    }
    const qint32 modelo = LBLmDFat.isEmpty() ? lancamentos::kQualquerModelo : LBLmDFat.toInt();
    bool numero = false;
    const qint64 nr = TXTNR_NFFAT->text().toLongLong(&numero);
    if (ui::aceitar(lancamentos::CONSISTIR_NF_FATURA(modelo, PSE.value_or(0), numero ? nr : -1), this)) {
        ATUALIAR_PESQUISA();
        return;
    }
    ui::recusarNumero(TXTNR_NFFAT, [this] { ATUALIAR_PESQUISA(); });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::MSKDT_NFFAT_LostFocus()
{
    if (MSKDT_NFFAT->vazia()) {
        if (ui::esvaziadaPeloUsuario(MSKDT_NFFAT))
            ATUALIAR_PESQUISA();
        return;
    }
    if (ui::CONSISTIR_DATA(MSKDT_NFFAT->texto()))
        ATUALIAR_PESQUISA();
    else
        ui::recusarData(MSKDT_NFFAT, [this] { ATUALIAR_PESQUISA(); });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CMBTIPO_CTRLS_Click()
{
    if (CMBTIPO_CTRLS->currentText().isEmpty())
        return;
    LBLIDtCTRLS = codigoPorTexto(QStringLiteral("derec_ctrls_idtipo"), QStringLiteral("TIPO_CTRLS"),
                                 QStringLiteral("IDtCTRLS"), CMBTIPO_CTRLS->currentText());
    // The search reads the type: a new one is searched again, as a changed filter is.
    ATUALIAR_PESQUISA();
    TXTNR_CTRLS->clear();
    TXTNR_CTRLS->setFocus();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::TXTNR_CTRLS_LostFocus()
{
    if (TXTNR_CTRLS->text().isEmpty()) {
        if (ui::esvaziadaPeloUsuario(TXTNR_CTRLS))
            ATUALIAR_PESQUISA();
        return;
    }
    if (CMBTIPO_CTRLS->currentText().isEmpty()) {
        ui::MSG(QStringLiteral("Por Favor Informe O tipo do Controle de Saida"), QString(), this);
        CMBTIPO_CTRLS->setFocus();
    }
    // No customer chosen: the control is checked without one (0), the customer stays unchosen.
    const qint32 idtRS = PAINEL->parte.IDtRS.isEmpty() ? 0 : PAINEL->parte.IDtRS.toInt();
    const qint32 crs = PAINEL->parte.CRS.isEmpty() ? 0 : PAINEL->parte.CRS.toInt();
    if (ui::aceitar(verificacoes::CONSISTIR_CTRLS(numeroLido(TXTNR_CTRLS), idtRS, crs), this)) {
        ATUALIAR_PESQUISA();
        return;
    }
    ui::recusarNumero(TXTNR_CTRLS, [this] { ATUALIAR_PESQUISA(); });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::TXTNR_ERM_LostFocus()
{
    // A protocol emptied by hand, or accepted, narrows the next search otherwise: it is offered.
    if (TXTNR_ERM->text().isEmpty()) {
        if (ui::esvaziadaPeloUsuario(TXTNR_ERM))
            ATUALIAR_PESQUISA();
        return;
    }
    if (TXTNR_CTRLS->text().isEmpty())
        return;
    if (ui::aceitar(verificacoes::CONSISTIR_PROTOCOLO_CTRLS(PSE.value_or(0), numeroLido(TXTNR_ERM)), this)) {
        ATUALIAR_PESQUISA();
        return;
    }
    ui::recusarNumero(TXTNR_ERM, [this] { ATUALIAR_PESQUISA(); });
}

// ---- Invoice selection ----------------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTPESQUISAR_Click()
{
    LBLPROCESSO = modo::PESQUISAR.toString();
    if (!consistir())
        return;
    // What the search reads: an entry refused later in a box it read offers it again.
    ui::lembrarFiltrosDaPesquisa(this);
    GRIDDADOS->show();
    if (PSE == pv::PASSO_EXTRATO)
        guardar(etiqueta(proc::CARREGAR_GRIDEXTRATO), QStringLiteral("CARREGAR_GRIDEXTRATO"),
                [this] { CARREGAR_GRIDEXTRATO(); });
    else
        guardar(proc::CARREGAR_GRIDFATURA_SEL, QStringLiteral("CARREGAR_GRIDFATURA_SEL"),
                [this] { CARREGAR_GRIDFATURA_SEL(); });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::AJUSTAR_GRIDFATURA_SEL()
{
    GRIDDADOS->montarDeNovo(gr::colunasSelecao());
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CARREGAR_GRIDFATURA_SEL()
{
    guardar(proc::AJUSTAR_GRIDFATURA_SEL, QStringLiteral("AJUSTAR_GRIDFATURA_SEL"), [this] { AJUSTAR_GRIDFATURA_SEL(); });
    const db::Resultado r = pv::lerSelecao(filtro(), ui::Grade::LIMITE_PADRAO);
    // A search that finds nothing gives no summary either: the last search's count and
    // totals beside the empty list would read as its own, and "MARCAR TODOS" would show
    // that total as selected.
    if (r.vazio()) {
        semResumo();
        informar(this, kNaoSelecionou);
        return;
    }
    std::vector<QStringList> linhas;
    linhas.reserve(static_cast<size_t>(r.linhas()));
    for (const db::Linha &l : r)
        linhas.push_back(gr::celulasSelecao(l));
    // Cut short at the cap: the rows stay and no summary is given, nor the last search's
    // count and totals, which beside these rows would be another search's figures (and
    // the marks' open value would no longer follow from the total shown).
    if (GRIDDADOS->adicionarLinhasLimitado(linhas) < static_cast<int>(linhas.size())) {
        semResumo();
        return;
    }
    // Totals count each invoice once.
    texto::Dinheiro total;
    QSet<QString> vistas;
    for (int i = 1; i < GRIDDADOS->linhas(); ++i)
        if (!vistas.contains(GRIDDADOS->texto(i, gr::sel::FATURA))) {
            vistas.insert(GRIDDADOS->texto(i, gr::sel::FATURA));
            total += valorLinha(*GRIDDADOS, i);
        }
    LBLvDISPO->setText(total.formatar());
    LBLvSELECIONADO->setText(texto::Dinheiro().formatar());
    LBLvPdte->setText(total.formatar());
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(GRIDDADOS->linhasDados()));
    LBLITENSELECIONADOS->show();
    TABGERAL->setTabVisible(pagina::FATURAS, true);
    TABGERAL->setCurrentIndex(pagina::FATURAS);
    FRARESULTADO->show();
    BTPESQUISAR->hide();
    atualizarMarcas();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::semResumo()
{
    for (QLabel *l : {LBLvDISPO, LBLvSELECIONADO, LBLvPdte, LBLITENSELECIONADOS})
        l->clear();
    LBLITENSELECIONADOS->hide();
    // The new layout took the marks away, and with them what a mark offers.
    for (QPushButton *b : {BTENVIAR, BtConfirmar, BTDETALHAR})
        b->hide();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::atualizarMarcas()
{
    // The totals from the marks, each invoice once; then the buttons the marks call for.
    texto::Dinheiro disponivel, selecionado;
    QSet<QString> vistas, marcadas;
    int linhasMarcadas = 0;
    for (int i = 1; i < GRIDDADOS->linhas(); ++i) {
        const QString fatura = GRIDDADOS->texto(i, gr::sel::FATURA);
        const bool marcada = GRIDDADOS->texto(i, gr::sel::SEL) == gr::kMarca;
        linhasMarcadas += marcada ? 1 : 0;
        if (!vistas.contains(fatura)) {
            vistas.insert(fatura);
            disponivel += valorLinha(*GRIDDADOS, i);
        }
        if (marcada && !marcadas.contains(fatura)) {
            marcadas.insert(fatura);
            selecionado += valorLinha(*GRIDDADOS, i);
        }
    }
    LBLvSELECIONADO->setText(selecionado.formatar());
    LBLvPdte->setText((disponivel - selecionado).formatar());
    BTENVIAR->hide();
    BtConfirmar->hide();
    if (linhasMarcadas > 0)
        (PSE == pv::PASSO_POSICAO ? BtConfirmar : BTENVIAR)->show();
    BTDETALHAR->setVisible(linhasMarcadas == 1);
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::GRIDDADOS_Click(int linha)
{
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    BTPESQUISAR->hide();
    const bool marcada = !GRIDDADOS->texto(linha, gr::sel::SEL).isEmpty();
    if (!marcada && gVER == u"VER") {
        ui::MSG(QStringLiteral("JA EXISTE REGISTROS DE UMA CONTA ,POR FAVOR SELECIONE SOMENTE DADOS DE UMA CONTA "
                               "CORRENTE ,EXEMPLO NAO PODE SELECIONAR CHEQUE DE VARIAS CONTAS"),
                QString(), this);
        return;
    }
    GRIDDADOS->definirTexto(linha, gr::sel::SEL, marcada ? QString() : gr::kMarca);
    atualizarMarcas();
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::BTMARCAR_Click()
{
    BTPESQUISAR->hide();
    const bool marcar = BTMARCAR->text() == u"MARCAR TODOS";
    for (int i = 1; i < GRIDDADOS->linhas(); ++i)
        GRIDDADOS->definirTexto(i, gr::sel::SEL, marcar ? gr::kMarca : QString());
    BTMARCAR->setText(marcar ? QStringLiteral("DESMARCAR TODOS") : QStringLiteral("MARCAR TODOS"));
    // The totals come from the list's total, not from the rows; a list without one
    // (found nothing, or cut at its cap) has nothing to move across.
    const QString disponivel = LBLvDISPO->text();
    atualizarMarcas();
    const QString zero = texto::Dinheiro().formatar();
    LBLvSELECIONADO->setText(marcar ? disponivel : zero);
    LBLvPdte->setText(marcar ? zero : disponivel);
}

// ---- Pending-invoice spreadsheet --------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CARREGAR_GRIDFATURA_PDTE()
{
    guardar(proc::CARREGAR_GRIDFATURA_PDTE, QStringLiteral("CARREGAR_GRIDFATURA_PDTE"), [this] {
        guardar(proc::AJUSTAR_GRIDFATURA_PDTE, QStringLiteral("AJUSTAR_GRIDFATURA_PDTE"),
                [this] { gr::ajustarPendentes(*GRIDRELDADOS); });
        gr::copiarPendentes(*GRIDDADOS, *GRIDRELDADOS);
    });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CARREGAR_GRIDFATURA_PDTE_KUV()
{
    guardar(proc::CARREGAR_GRIDFATURA_PDTE_KUV, QStringLiteral("CARREGAR_GRIDFATURA_PDTE_KUV"), [this] {
        guardar(proc::AJUSTAR_GRIDFATURA_PDTE_KUV, QStringLiteral("AJUSTAR_GRIDFATURA_PDTE_KUV "),
                [this] { gr::ajustarPendentesKuv(*GRIDRELDADOS); });
        gr::copiarPendentesKuv(*GRIDDADOS, *GRIDRELDADOS);
    });
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CARREGAR_GRIDFATURA_PERSONALIZADA()
{
    // The customised model holds what its legend names: the marked invoices' receivable.
    // Left as it was, the export would send the rows of an earlier copy, perhaps
    // another customer's.
    guardar(proc::CARREGAR_GRIDFATURA_PERSONALIZADA, QStringLiteral("CARREGAR_GRIDFATURA_PERSONALIZADA"), [this] {
        gr::ajustarPendentesPersonalizada(*GRIDRELDADOS);
        gr::copiarPendentesPersonalizada(*GRIDDADOS, *GRIDRELDADOS);
    });
}

// ---- Statement of one invoice -----------------------------------------------------------------

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::MOSTRAR_DADOS()
{
    const std::optional<db::Linha> l = pv::lerCabecalhoExtrato(filtro());
    if (!l) {
        // Nothing found: the last invoice's header goes, or it would stand as this
        // search's answer and its billing's items be listed again under it.
        for (QLabel *x : {LBLnFAT, LBLCLIENTE, LBLDT_VENCTO, LBLDT_PREVPAG, LBLVL_FATEXTRATO, LBLNFFATURA, LBLTIPO_OPFI,
                          LBLFORMA_OPFI, LBLOPERACAO_FINANCEIRA, LBLOCC, LBLDOCUMENTO, LBLNR_FAT, LBLIRCLIENTE, LBLvFATURA})
            x->clear();
        informar(this, kNaoSelecionou);
        return;
    }
    const auto txt = [&l](QStringView c) { return l->texto(c); };
    LBLnFAT->setText(txt(u"nFat"));
    LBLCLIENTE->setText(LBLRAZAOSOCIAL->text());
    LBLDT_VENCTO->setText(gr::dataTela(l->campo(u"DT_VCTO")));
    LBLDT_PREVPAG->setText(gr::dataTela(l->campo(u"DT_PPGTO")));
    LBLVL_FATEXTRATO->setText(gr::dinheiroTela(l->campo(u"vFATURA")));
    if (l->nulo(u"NR_NFFat"))
        LBLNFFATURA->clear();
    else
        LBLNFFATURA->setText(gr::notaComModelo(l->campo(u"NR_NFFat"), l->campo(u"mDFat")) + u'-'
                             + gr::dataTela(l->campo(u"DT_NFFat")));
    LBLTIPO_OPFI->setText(txt(u"TIPO_OPFI"));
    LBLFORMA_OPFI->setText(txt(u"FORMA_OPFI"));
    LBLOPERACAO_FINANCEIRA->setText(txt(u"OPERACAO_FINANCEIRA"));
    LBLOCC->setText(txt(u"OCC"));
    LBLDOCUMENTO->setText(txt(u"DOCUMENTO"));
    LBLNR_FAT->setText(txt(u"NR_Fat"));
    LBLIRCLIENTE->setText(txt(u"IR_CLIENTE"));
    LBLvFATURA->setText(gr::valorPorItem(l->campo(u"vTotFat"), l->campo(u"QTD_ITEM")));
    // The statement tab comes forward only with billed items to list.
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::AJUSTAR_GRIDEXTRATO()
{
    GRIDRELFAT->montarDeNovo(gr::colunasExtrato());
}

void FINANCEIRO_FRMPREVISAOPAG_RECEITA::CARREGAR_GRIDEXTRATO()
{
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
    // The items are laid out afresh also for an invoice without a billing file, so an
    // earlier invoice's items never stand under this one's header; the tabs stay.
    guardar(etiqueta(proc::AJUSTAR_GRIDEXTRATO), QStringLiteral("AJUSTAR_GRIDEXTRATO"),
            [this] { AJUSTAR_GRIDEXTRATO(); });
    // The items an earlier load offered for export are gone with them.
    BTEXCEL->hide();
    if (LBLnFAT->text().isEmpty())
        return;
    const db::Resultado r = pv::lerItensExtrato(LBLnFAT->text().toLongLong());
    if (r.vazio())
        return;
    std::vector<QStringList> linhas;
    for (const db::Linha &l : r)
        linhas.push_back(gr::celulasExtrato(l));
    GRIDRELFAT->adicionarLinhas(linhas);
    TABGERAL->setTabVisible(pagina::EXTRATO, true);
    FRAEXTRATO->show();
    BTPESQUISAR->hide();
    BTEXCEL->show();
    TABGERAL->setCurrentIndex(pagina::EXTRATO);
}

} // namespace arv::lancamentos
