// The settlement screen's widgets, their layout by tab page and the wiring of
// its commands; the modes, the search, the batch, its conclusion, the reversal
// and the bank statement are in the baixa_tela_*.cpp files beside this one.

#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/db/configuracao.h"
#include "core/text/numero_texto.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/texto_invalido.h"
#include "core/ui/validacao.h"
#include "finance/postings/panels/detalhe_duplifat_dados.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/baixa_tela_interno.h"
#include "parties/painel_parte.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace arv::lancamentos {

namespace kit = ui::kit;
using namespace baixa_tela;
using ui::nomeado;
namespace b = baixa;

namespace {

// Guard procedure numbers of this screen.
namespace proc {
// These numbers reach guardar in two ways: as they stand, as this one does, or through etiqueta(),
// which gives only the tag. The second way serves 101 and 102, because the constructor renames
// those two numbers and the buttons must still be recorded under names of their own.
constexpr int ITENS_IMPORTADOS = 45; // cancelling an import and the reversal box share one
constexpr int ABRIR_PROCESSO = 101;  // the five process buttons share one
constexpr int BtConfirmar_Click = 102;
constexpr int CMBRAZAOSOCIAL_Click = 529;
constexpr int LBLRAZAOSOCIAL_Click = 530;
} // namespace proc

// The branch picker knows this screen by this title.
const QString kTituloFilial = QStringLiteral("BAIXAR CONTA CORRENTE");

// The parties the search offers: the name list of the type, and the party found
// again by the name chosen.
partes::FonteParte fonteParte()
{
    // The three functions capture nothing, so whoever holds the source may call them at any time;
    // no widget or session has to outlive them. Each one only passes the call on to the shared
    // list filler or to the queries in baixa.
    partes::FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) { ui::PREENCHER_COMBO_RAZAO_SOCIAL(nomes, tipo); };
    // The answer is optional in form but filled in every case: a type that codigoTipoParte doesn't
    // know comes back as the text "0", not as nullopt. Code that tests the optional alone will
    // therefore not notice an unknown type.
    f.codigoTipo = [](const QString &tipo) -> std::optional<QString> {
        return QString::number(baixa::codigoTipoParte(tipo).value_or(0));
    };
    // A name that finds no party gives nullopt, so here, unlike the type code above, the caller
    // must test the result before using it.
    f.localizar = [](const QString &tipo, const QString &nome) -> std::optional<partes::ParteDoNome> {
        const auto p = baixa::parteDoNome(tipo, nome);
        if (!p)
            return std::nullopt;
        // The fields are filled by position. If ParteDoNome gets a new member or a new order, this
        // line has to change with it, since neighbouring members of the same type would swap
        // values without an error.
        return partes::ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ, p->RAZAO_SOCIAL};
    };
    return f;
}

// Goes to the base screen together with the letter F. The tags spelled out by hand below as
// "F-0063-..." carry the same letter and number, so a change here has to be carried into those
// strings as well.
constexpr qint32 kCfs = 63;

// Tags of the procedures this screen records under another name or form.
constexpr int kPesquisar = 510;
// The key filter of CMBSEL passes the same number 11 further down, so the number alone doesn't
// tell the two apart in a record; the procedure name given with it does.
constexpr int kGridClick = 11;
constexpr int kMarcar = 162;
constexpr int kDesmarcar = 160;
constexpr int kCancelaSel = 82;
constexpr int kConcluir = 109;
constexpr int kImportar = 38;
constexpr int kGridImporta = 3;

// Money boxes take digits and one decimal comma; the rate box one separator.
class FiltroValor final : public QObject {
public:
    // The filter becomes a child of the box it watches, so Qt deletes it with the box and the
    // caller needn't keep the pointer. It installs itself, which makes creating the object the
    // whole of its use.
    FiltroValor(QLineEdit *caixa, QChar separador) : QObject(caixa), separador_(separador) { caixa->installEventFilter(this); }
    // Answers true to swallow the key and false to let the box handle it. Only typed keys are
    // judged: text set by code or pasted doesn't pass through here, so whoever reads the box still
    // has to parse what it holds.
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
        // Keys without printable text go through: arrows and function keys bring no text, while
        // Backspace, Enter and Ctrl combinations bring a control character. Without this test the
        // user couldn't correct or leave the box.
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        const QChar c = t.at(0);
        if (c.isDigit())
            return false;
        // The cast holds because the constructor installs the filter on a QLineEdit and nothing
        // else here installs it on another object.
        auto *caixa = static_cast<QLineEdit *>(alvo);
        // A comma is accepted in either setup, a dot only when the filter was made with u'.', and
        // neither once the text holds one of them. With u',' the keys 1 2 , 5 give "12,5"; a
        // second comma is swallowed, and so is a dot wherever it is typed.
        if ((c == u',' || (separador_ == u'.' && c == u'.')) && !caixa->text().contains(u',')
            && !caixa->text().contains(u'.'))
            return false;
        return true;
    }

private:
    // Only u'.' changes the filter's behaviour, by letting a dot in beside the comma; with another
    // value the comma is the sole separator.
    QChar separador_;
};

} // namespace

// The initialiser list creates the widgets as children of the screen; the body then lays them out
// page by page and wires the signals last, so that default choices set along the way start no
// handler. Members are initialised in the order the class declares them, so PAINEL must stay
// declared before FRARAZAOSOCIAL, CMBTIPORAZAO, CMBRAZAOSOCIAL, FRAMOSTRARRS and LBLRAZAOSOCIAL,
// which are read out of it. Nothing here puts the screen into its first mode: INICIAR_TELA does
// that, called by whoever opens it.
FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA(const db::Sessao &sessao,
                                                                           const QString &moedaPadrao,
                                                                           const QString &contexto, QWidget *pai)
    : ui::Tela(u'F', kCfs, sessao, pai),
      ui::BlocoDatas(this, {}),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRABAIXA(kit::quadro(this, "FRABAIXA", QStringLiteral("BAIXA"))),
      CMBTIPO_OPCX(kit::lista(this, "CMBTIPO_OPCX")),
      CMBTIPO_BAIXA(kit::lista(this, "CMBTIPO_BAIXA")),
      FRACONTA_MOVIMENTO(kit::quadro(this, "FRACONTA_MOVIMENTO", QStringLiteral("CONTA DE MOVIMENTO"))),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA")),
      OPTCCATIVA(kit::opcao(this, "OPTCCATIVA", QStringLiteral("ATIVA"))),
      OPTCCENCERRADA(kit::opcao(this, "OPTCCENCERRADA", QStringLiteral("ENCERRADA"))),
      OPTCCTODAS(kit::opcao(this, "OPTCCTODAS", QStringLiteral("TODAS"))),
      CMBNOME_CONTA(kit::lista(this, "CMBNOME_CONTA")),
      FRACONTA_MOVIMENTO_CORRENTE(kit::quadro(this, "FRACONTA_MOVIMENTO_CORRENTE")),
      LBLNOMECTA_CORRENTE(kit::rotulo(this, "LBLNOMECTA_CORRENTE")),
      LBLAGENCIA(kit::rotulo(this, "LBLAGENCIA")),
      LBLFANTASIABCO(kit::rotulo(this, "LBLFANTASIABCO")),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      FRAARQUIVO(kit::quadro(this, "FRAARQUIVO", QStringLiteral("ARQUIVO DA NFe P/EMITIR"))),
      CMBTIPODEARQUIVO(kit::lista(this, "CMBTIPODEARQUIVO")),
      TXTARQUIVO(kit::caixa(this, "TXTARQUIVO")),
      BTARQUIVO(kit::botao(this, "BTARQUIVO", QStringLiteral("..."))),
      FRACONSULTA(kit::quadro(this, "FRACONSULTA", QStringLiteral("CONCILIAÇÃO"))),
      GRIDIMPORTA(nomeado(new ui::Grade(this), "GRIDIMPORTA")),
      LBLTOTALDEPOSITO(kit::rotulo(this, "LBLTOTALDEPOSITO")),
      LBLTOTALSAQUE(kit::rotulo(this, "LBLTOTALSAQUE")),
      LBLvVALOR(kit::rotulo(this, "LBLvVALOR")),
      LBLTIPO_EXTRATO(kit::rotulo(this, "LBLTIPO_EXTRATO")),
      LBLDT_VCTO(kit::rotulo(this, "LBLDT_VCTO")),
      LBLITENSEL1(kit::legenda(this, QStringLiteral("FORAM SELECIONADOS ITEMS"), "LBLITENSEL1")),
      LBLQTDE_EXTRATO(kit::rotulo(this, "LBLQTDE_EXTRATO")),
      BTCANCELAR_IMP(kit::botao(this, "BTCANCELAR_IMP", QStringLiteral("Cancelar Importação"))),
      FRADUPLIFAT(kit::quadro(this, "FRADUPLIFAT", QStringLiteral("TITULO"))),
      LBLMDESPESARECEITA(kit::rotulo(this, "LBLMDESPESARECEITA")),
      LBLNR_DUPLFAT(kit::rotulo(this, "LBLNR_DUPLFAT")),
      LBLNR_DESPREC(kit::rotulo(this, "LBLNR_DESPREC")),
      LBLDT_DESPREC(kit::rotulo(this, "LBLDT_DESPREC")),
      LBLDT_EM(kit::rotulo(this, "LBLDT_EM")),
      LBLNR_PAR(kit::rotulo(this, "LBLNR_PAR")),
      LBLRAZAO_SOCIAL(kit::rotulo(this, "LBLRAZAO_SOCIAL")),
      LBLDATAVENCTO(kit::rotulo(this, "LBLDATAVENCTO")),
      LBLDOCUMENTO(kit::rotulo(this, "LBLDOCUMENTO")),
      LBLvOrig(kit::rotulo(this, "LBLvOrig")),
      LBLvACRE(kit::rotulo(this, "LBLvACRE")),
      LBLvDesc(kit::rotulo(this, "LBLvDesc")),
      LBLvAjuste(kit::rotulo(this, "LBLvAjuste")),
      LBLvDUPLFAT(kit::rotulo(this, "LBLvDUPLFAT")),
      LBLDT_PPGTO(kit::rotulo(this, "LBLDT_PPGTO")),
      LBLMBAIXA(kit::rotulo(this, "LBLMBAIXA")),
      LBLFC_DT_HR_EM(kit::rotulo(this, "LBLFC_DT_HR_EM")),
      FRABAIXA_TITULO(kit::quadro(this, "FRABAIXA_TITULO", QStringLiteral("BAIXA DO TITULO"))),
      MSKDT_PAGO(kit::caixaMascara(this, "MSKDT_PAGO")),
      OPTBaixaDia(kit::opcao(this, "OPTBaixaDia", QStringLiteral("DIA"))),
      OPTBaixaAnt(kit::opcao(this, "OPTBaixaAnt", QStringLiteral("DIA -1"))),
      OPTVENCTO(kit::opcao(this, "OPTVENCTO", QStringLiteral("VENCTO"))),
      OPTOUTRADATA(kit::opcao(this, "OPTOUTRADATA", QStringLiteral("Outra Data"))),
      CMBOPERACAO_FINANCEIRA(kit::lista(this, "CMBOPERACAO_FINANCEIRA")),
      CMBMOEDAPAGO(kit::lista(this, "CMBMOEDAPAGO")),
      TXTCFMPAGO(kit::caixa(this, "TXTCFMPAGO")),
      CHKAJUSTE(kit::marca(this, "CHKAJUSTE", QStringLiteral("Ajustar Valor"))),
      FRAAJUSTE(kit::quadro(this, "FRAAJUSTE")),
      TXTvJuros(kit::caixa(this, "TXTvJuros")),
      TXTvMulta(kit::caixa(this, "TXTvMulta")),
      TXTvOutros(kit::caixa(this, "TXTvOutros")),
      TXTvDesc(kit::caixa(this, "TXTvDesc")),
      TXTOBSERVACAO(kit::caixa(this, "TXTOBSERVACAO")),
      BTMARCAR(kit::botao(this, "BTMARCAR", QStringLiteral("Adicionar"))),
      BTDESMARCAR(kit::botao(this, "BTDESMARCAR", QStringLiteral("Retirar"))),
      BTCANCELASEL(kit::botao(this, "BTCANCELASEL", QStringLiteral("Voltar"))),
      FRADESPESA(kit::quadro(this, "FRADESPESA", QStringLiteral("DUPLICATAS SELECIONADAS"))),
      GRIDDUPLICATA(nomeado(new ui::Grade(this), "GRIDDUPLICATA")),
      LBLITENSEL_DESPESA(kit::rotulo(this, "LBLITENSEL_DESPESA")),
      LBLVLTOTAL_DESPESA(kit::rotulo(this, "LBLVLTOTAL_DESPESA")),
      FRARECEITA(kit::quadro(this, "FRARECEITA", QStringLiteral("FATURAS SELECIONADAS"))),
      GRIDFATURA(nomeado(new ui::Grade(this), "GRIDFATURA")),
      LBLITENSEL_RECEITA(kit::rotulo(this, "LBLITENSEL_RECEITA")),
      LBLVLTOTAL_RECEITA(kit::rotulo(this, "LBLVLTOTAL_RECEITA")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA", QStringLiteral("Pesquisa Financeiro Dados Principais"))),
      OPTNFFATURA(kit::opcao(this, "OPTNFFATURA", QStringLiteral("Fatura"))),
      OPTNFDUPLICATA(kit::opcao(this, "OPTNFDUPLICATA", QStringLiteral("Duplicata"))),
      LBLMDESPREC(kit::rotulo(this, "LBLMDESPREC")),
      TXTNR_DESPREC(kit::caixa(this, "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(kit::caixa(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(kit::caixa(this, "TXTvDuplFat")),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      MSKDT_VENCTO(kit::caixaMascara(this, "MSKDT_VENCTO")),
      CMBOPCAO_PESQUISA(kit::lista(this, "CMBOPCAO_PESQUISA")),
      LBLTEMPO(kit::rotulo(this, "LBLTEMPO")),
      PAINEL(new partes::PainelParte(sessao, fonteParte(), partes::PainelParte::Exibicao::Alternada, this)),
      FRARAZAOSOCIAL(nomeado(PAINEL->FRARAZAO, "FRARAZAOSOCIAL")),
      CMBTIPORAZAO(PAINEL->CMBTIPORAZAO),
      CMBRAZAOSOCIAL(PAINEL->CMBRAZAOSOCIAL),
      FRAMOSTRARRS(PAINEL->FRAMOSTRARRS),
      LBLRAZAOSOCIAL(PAINEL->LBLRAZAOSOCIAL),
      FRANOTAFISCAL_FATURA(kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      FRAOUTROS_DOCUMENTO(kit::quadro(this, "FRAOUTROS_DOCUMENTO", QStringLiteral("Documentos"))),
      CMBDOCUMENTO(kit::lista(this, "CMBDOCUMENTO")),
      TXTDOCUMENTO(kit::caixa(this, "TXTDOCUMENTO")),
      LBLMFIN_EMPRESA(kit::legenda(this, QStringLiteral("EMPRESA"), "LBLMFIN_EMPRESA")),
      CMBEMPRESA(kit::lista(this, "CMBEMPRESA")),
      CHKPAGO(kit::marca(this, "CHKPAGO", QStringLiteral("Pagas"))),
      CHKPENDENTE(kit::marca(this, "CHKPENDENTE", QStringLiteral("A Pagar"))),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      CMBGRID(kit::lista(this, "CMBGRID")),
      FRACONTROLE(kit::quadro(this, "FRACONTROLE")),
      LBLMSELECAO(kit::rotulo(this, "LBLMSELECAO")),
      TXTNUMERO(kit::caixa(this, "TXTNUMERO")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BTLIMPA_PESQUISA(kit::botao(this, "BTLIMPA_PESQUISA")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO", QStringLiteral("RESULTADO"))),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      LBLTOTAL(kit::rotulo(this, "LBLTOTAL")),
      LBLPAGO(kit::rotulo(this, "LBLPAGO")),
      LBLABERTO(kit::rotulo(this, "LBLABERTO")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOSTEXTO(kit::rotulo(this, "LBLMDADOS")),
      FRAESTORNAR(kit::quadro(this, "FRAESTORNAR", QStringLiteral("JUSTIFICATIVA"))),
      CMBJUSTIFICATIVA(kit::lista(this, "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(kit::caixa(this, "TXTJUSTIFICATIVA")),
      CHKESTORNO(kit::marca(this, "CHKESTORNO", QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"))),
      LBLMSGESTORNO(kit::rotulo(this, "LBLMSGESTORNO")),
      BTBAIXAR_DUPLICATA(kit::botao(this, "BTBAIXAR_DUPLICATA", QStringLiteral("Baixar Duplicata"))),
      BTBAIXAR_FATURA(kit::botao(this, "BTBAIXAR_FATURA", QStringLiteral("Baixar Fatura"))),
      BTCONCBCO(kit::botao(this, "BTCONCBCO", QStringLiteral("Conciliação Bancaria"))),
      BTRELATORIO(kit::botao(this, "BTRELATORIO", QStringLiteral("Relatorio Baixa Pgto"))),
      BtBoleto(kit::botao(this, "BtBoleto", QStringLiteral("Boleto"))),
      BTIMPORTAR(kit::botao(this, "BTIMPORTAR", QStringLiteral("&Importar"))),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Concluir"))),
      BTESTORNAR(kit::botao(this, "BTESTORNAR", QStringLiteral("Estornar"))),
      moedaPadrao_(moedaPadrao)
{
    setWindowTitle(QStringLiteral("CONCILIAÇÃO BANCARIA"));
    // Top-left, 12000 x 9000 twips; the screen grows within the monitor where its body needs it.
    move(0, 0);
    // A twip is 1/1440 of an inch, so at 96 dots per inch 15 twips make one pixel and 12000 x 9000
    // comes to 800 x 600.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    LBLOUTROFORM = contexto;
    linhaAcao()->insertWidget(1, LBLAJUDA, 1);
    LBLAJUDA->setWordWrap(true);
    MNU_BAIXA = nomeado(new QMenu(QStringLiteral("MENU"), this), "MNU_BAIXA");
    QAction *estornar = MNU_BAIXA->addAction(QStringLiteral("ESTORNAR PROCESSOS"));
    estornar->setObjectName(QStringLiteral("MNU_ESTORNAR"));
    connect(estornar, &QAction::triggered, this, [this] {
        // The blank at the end of this name, and of several others below, is part of the text
        // handed to guardar. Trimming it would change the name under which a failure is recorded.
        guardar(QStringLiteral("F-0063-05004"), QStringLiteral("TxtvDesc_KeyPress "), [this] { MNU_ESTORNAR_Click(); });
    });

    // Tab pages, in order.
    const QStringList abas{QStringLiteral("Baixa"),   QStringLiteral("Imp.Dados"), QStringLiteral("Conciliar "),
                           QStringLiteral("Detalhe"), QStringLiteral("Despesa"),   QStringLiteral("Receita"),
                           QStringLiteral("Pesquisa"), QStringLiteral("Resultado"), QStringLiteral("Informação")};
    // Position in this vector, position in TABGERAL and the page constants Baixa to Informacao,
    // used as indexes below, must agree: the first name in abas is page 0 and the ninth is page 8.
    // A page inserted in the middle needs its constant moved along with it.
    std::vector<QVBoxLayout *> paginas;
    for (const QString &a : abas) {
        auto *p = new QWidget(TABGERAL);
        paginas.push_back(new QVBoxLayout(p));
        TABGERAL->addTab(p, a);
    }

    // 0 Baixa.
    auto *fb = new QGridLayout(FRABAIXA);
    // Although captions and boxes are created on the screen itself, adding them to a frame's
    // layout makes them children of that frame. That is why hiding a frame, as CHKAJUSTE does with
    // FRAAJUSTE, takes its captions and boxes with it.
    fb->addWidget(kit::legenda(this, QStringLiteral("TIPO OPERAÇÃO")), 0, 0);
    fb->addWidget(CMBTIPO_OPCX, 0, 1);
    fb->addWidget(kit::legenda(this, QStringLiteral("TIPO BAIXA")), 0, 2);
    fb->addWidget(CMBTIPO_BAIXA, 0, 3);
    auto *fc = new QGridLayout(FRACONTA_MOVIMENTO);
    fc->addWidget(kit::legenda(this, QStringLiteral("TIPO DE CONTA")), 0, 0);
    fc->addWidget(CMBTIPO_CONTA, 0, 1, 1, 3);
    fc->addWidget(OPTCCATIVA, 1, 1);
    fc->addWidget(OPTCCENCERRADA, 1, 2);
    fc->addWidget(OPTCCTODAS, 1, 3);
    fc->addWidget(kit::legenda(this, QStringLiteral("CONTA")), 2, 0);
    fc->addWidget(CMBNOME_CONTA, 2, 1, 1, 3);
    // The chooser's species pair, as users know it; no list or search reads it.
    // A box of its own keeps it apart from the status options.
    auto *especie = new QWidget(FRACONTA_MOVIMENTO);
    auto *fesp = new QHBoxLayout(especie);
    fesp->setContentsMargins(0, 0, 0, 0);
    // Qt makes radio buttons with the same parent exclude each other. Placed straight on
    // FRACONTA_MOVIMENTO, this pair would join ATIVA, ENCERRADA and TODAS in one group, and
    // choosing a status would clear the species.
    QRadioButton *juridica = kit::opcao(especie, "OPTESPECIE_JURIDICA", QStringLiteral("Pessoa Juridica"));
    fesp->addWidget(juridica);
    fesp->addWidget(kit::opcao(especie, "OPTESPECIE_FISICA", QStringLiteral("Pessoa Fisica")));
    fesp->addStretch(1);
    juridica->setChecked(true);
    fc->addWidget(especie, 3, 1, 1, 3);
    // The account chosen: one heading line over the three values, spaced as users know it.
    auto *fcc = new QGridLayout(FRACONTA_MOVIMENTO_CORRENTE);
    fcc->addWidget(kit::legenda(FRACONTA_MOVIMENTO_CORRENTE,
                                QStringLiteral("    CONTA CORRENTE          AGENCIA                     "
                                               "                             BANCO"),
                                "LBLMCONTA_MOVIMENTO_CORRENTE"),
                   0, 0, 1, 3);
    int colunaConta = 0;
    for (QLabel *valor : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO}) {
        QFont f = valor->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        valor->setFont(f);
        valor->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
        valor->setCursor(Qt::PointingHandCursor);
        // The column is read here and moved on in the next line, where the stretch is set, so the
        // two must keep this order: the three values land in columns 0, 1 and 2, under the heading
        // that spans all three.
        fcc->addWidget(valor, 1, colunaConta);
        fcc->setColumnStretch(colunaConta++, 1);
    }
    paginas[Baixa]->addWidget(FRABAIXA);
    paginas[Baixa]->addWidget(FRACONTA_MOVIMENTO);
    paginas[Baixa]->addWidget(FRACONTA_MOVIMENTO_CORRENTE);
    paginas[Baixa]->addWidget(BtConfirmar, 0, Qt::AlignLeft);
    paginas[Baixa]->addStretch(1);
    // A default option is checked only after its layout is filled. Until then the options are all
    // children of the screen and so one exclusive group, in which checking OPTVENCTO or
    // OPTNFFATURA later on would clear this one.
    OPTCCATIVA->setChecked(true);
    CMBTIPO_OPCX->setEnabled(false);
    CMBTIPO_BAIXA->setEnabled(false);

    // 1 Imp.Dados.
    auto *fa = new QGridLayout(FRAARQUIVO);
    fa->addWidget(kit::legenda(this, QStringLiteral("TIPO DE ARQUIVO")), 0, 0);
    fa->addWidget(CMBTIPODEARQUIVO, 0, 1);
    fa->addWidget(kit::legenda(this, QStringLiteral("ARQUIVO:")), 1, 0);
    TXTARQUIVO->setMaxLength(4096); // a file path, stored nowhere
    fa->addWidget(TXTARQUIVO, 1, 1);
    fa->addWidget(BTARQUIVO, 1, 2);
    fa->setColumnStretch(1, 1);
    paginas[ImpDados]->addWidget(FRAARQUIVO);
    paginas[ImpDados]->addStretch(1);

    // 2 Conciliar.
    auto *fq = new QGridLayout(FRACONSULTA);
    fq->addWidget(GRIDIMPORTA, 0, 0, 1, 6);
    fq->addWidget(kit::legenda(this, QStringLiteral("DEPOSITOS")), 1, 0);
    fq->addWidget(LBLTOTALDEPOSITO, 1, 1);
    fq->addWidget(kit::legenda(this, QStringLiteral("SAQUES")), 1, 2);
    fq->addWidget(LBLTOTALSAQUE, 1, 3);
    fq->addWidget(kit::legenda(this, QStringLiteral("VALOR")), 1, 4);
    fq->addWidget(LBLvVALOR, 1, 5);
    fq->addWidget(kit::legenda(this, QStringLiteral("TIPO DE PROCESSO")), 2, 0);
    fq->addWidget(LBLTIPO_EXTRATO, 2, 1);
    fq->addWidget(kit::legenda(this, QStringLiteral("DATA")), 2, 2);
    fq->addWidget(LBLDT_VCTO, 2, 3);
    fq->addWidget(LBLITENSEL1, 2, 4);
    fq->addWidget(LBLQTDE_EXTRATO, 2, 5);
    fq->addWidget(BTCANCELAR_IMP, 3, 0, 1, 2);
    // The grid's row takes the spare height. For the same reason the pages built around a grid end
    // without addStretch, which would share that height with the grid; the form pages do end with
    // one, to keep their frames at the top.
    fq->setRowStretch(0, 1);
    paginas[Conciliar]->addWidget(FRACONSULTA);

    // 3 Detalhe.
    auto *fd = new QGridLayout(FRADUPLIFAT);
    // The heading line is shown split, each caption over its value in the row below.
    LBLMDESPESARECEITA->hide();
    // The captions start out empty. mostrarCabecalhoTitulo fills them at each click on a title,
    // from the hidden heading whose wording depends on the side. They share row 0 with "DATA
    // PPGTO", which is fixed in column 5, so the array may hold five captions at most.
    for (int c = 0; c < static_cast<int>(legendasTitulo_.size()); ++c) {
        legendasTitulo_[c] = kit::legenda(this, QString());
        fd->addWidget(legendasTitulo_[c], 0, c);
    }
    fd->addWidget(LBLDT_EM, 1, 0);
    fd->addWidget(LBLNR_DESPREC, 1, 1);
    // The instalment beside its title's number.
    auto *numeroParcela = new QHBoxLayout;
    numeroParcela->addWidget(LBLNR_DUPLFAT);
    numeroParcela->addWidget(LBLNR_PAR, 1);
    fd->addLayout(numeroParcela, 1, 2);
    fd->addWidget(LBLDT_DESPREC, 1, 3);
    fd->addWidget(LBLvOrig, 1, 4);
    fd->addWidget(kit::legenda(this, QStringLiteral("DATA PPGTO")), 0, 5);
    fd->addWidget(LBLDT_PPGTO, 1, 5);
    fd->addWidget(kit::legenda(this, QStringLiteral("RAZÃO SOCIAL")), 2, 0);
    fd->addWidget(LBLRAZAO_SOCIAL, 2, 1, 1, 3);
    fd->addWidget(kit::legenda(this, QStringLiteral("VENCTO")), 2, 4);
    fd->addWidget(LBLDATAVENCTO, 2, 5);
    fd->addWidget(kit::legenda(this, QStringLiteral("DOCUMENTO")), 3, 0);
    fd->addWidget(LBLDOCUMENTO, 3, 1);
    fd->addWidget(kit::legenda(this, QStringLiteral("ACRESCIMO")), 3, 2);
    fd->addWidget(LBLvACRE, 3, 3);
    fd->addWidget(kit::legenda(this, QStringLiteral("DESCONTO")), 3, 4);
    fd->addWidget(LBLvDesc, 3, 5);
    fd->addWidget(kit::legenda(this, QStringLiteral("AJUSTE")), 4, 0);
    fd->addWidget(LBLvAjuste, 4, 1);
    fd->addWidget(kit::legenda(this, QStringLiteral("VALOR A PAGAR")), 4, 2);
    // This label is data as well as display. MOSTRAR_VALOR writes the adjusted amount into it and
    // BTMARCAR_Click reads it back as the amount paid; LBLvACRE and LBLvAjuste are read back in
    // the same way. The title's own amount is kept apart in valorDoTitulo_, so working the
    // adjustment out again starts from that amount and doesn't pile up on the last result.
    fd->addWidget(LBLvDUPLFAT, 4, 3);
    fd->addWidget(LBLMBAIXA, 4, 4);
    fd->addWidget(LBLFC_DT_HR_EM, 5, 0, 1, 4);
    auto *ft = new QGridLayout(FRABAIXA_TITULO);
    ft->addWidget(kit::legenda(this, QStringLiteral("DATA DE PAGAMENTO")), 0, 0);
    ft->addWidget(MSKDT_PAGO, 0, 1);
    ft->addWidget(OPTBaixaDia, 0, 2);
    ft->addWidget(OPTBaixaAnt, 0, 3);
    ft->addWidget(OPTVENCTO, 0, 4);
    ft->addWidget(OPTOUTRADATA, 0, 5);
    ft->addWidget(kit::legenda(this, QStringLiteral("OPERAÇÃO FINANCEIRA")), 1, 0);
    ft->addWidget(CMBOPERACAO_FINANCEIRA, 1, 1, 1, 2);
    ft->addWidget(kit::legenda(this, QStringLiteral("MOEDA DE PAGAMENTO")), 1, 3);
    ft->addWidget(CMBMOEDAPAGO, 1, 4);
    ft->addWidget(TXTCFMPAGO, 1, 5);
    ft->addWidget(CHKAJUSTE, 2, 0);
    ft->addWidget(FRAAJUSTE, 2, 1, 1, 5);
    // Each adjustment box under its own caption, not under one heading line that
    // drifts away from the boxes as the frame widens.
    auto *fj = new QGridLayout(FRAAJUSTE);
    // The order here is the order on screen from left to right, and Enter walks the boxes in the
    // same order through teclasAjuste further down. Keep the two lists in step.
    const std::pair<const char *, QLineEdit *> ajustes[] = {
        {"VL JUROS", TXTvJuros}, {"VL MULTA", TXTvMulta}, {"VlL OUTROS", TXTvOutros}, {"VL DESCONTO", TXTvDesc}};
    int colunaAjuste = 0;
    for (const auto &[legenda, caixa] : ajustes) {
        fj->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), 0, colunaAjuste);
        fj->addWidget(caixa, 1, colunaAjuste++);
    }
    ft->addWidget(kit::legenda(this, QStringLiteral("OBSERVAÇÃO .:")), 3, 0);
    ft->addWidget(TXTOBSERVACAO, 3, 1, 1, 5);
    auto *bd = new QHBoxLayout;
    bd->addWidget(BTMARCAR);
    bd->addWidget(BTDESMARCAR);
    bd->addWidget(BTCANCELASEL);
    bd->addStretch(1);
    paginas[Detalhe]->addWidget(FRADUPLIFAT);
    paginas[Detalhe]->addWidget(FRABAIXA_TITULO);
    paginas[Detalhe]->addLayout(bd);
    paginas[Detalhe]->addStretch(1);
    // With this default, a click on a title copies its due date into MSKDT_PAGO through
    // aplicarDataPagamento. OPTOUTRADATA has no branch in that method and no handler below, so
    // while it is chosen the box keeps the date it holds, even when another title is clicked.
    OPTVENCTO->setChecked(true);
    TXTOBSERVACAO->setMaxLength(255);
    TXTCFMPAGO->setMaxLength(12);
    for (QLineEdit *caixa : {TXTvJuros, TXTvMulta, TXTvOutros, TXTvDesc}) {
        // QLineEdit cuts text set from code at this length too. MOSTRAR_VALOR rewrites interest
        // and fine with four decimal places, so that 2,5 turns into 2,5000; the limit has to leave
        // room for the longer form or digits would be lost.
        caixa->setMaxLength(ui::filtros::LARGURA_VALOR);
        ui::marcarCaixaValor(caixa);
    }
    TXTvDuplFat->setMaxLength(ui::filtros::LARGURA_VALOR);
    // The value searched for gets its key filter here, while the four adjustment boxes get theirs
    // from aoTecla below, where Enter also moves the focus. The pointer isn't kept because the box
    // owns the filter.
    new FiltroValor(TXTvDuplFat, u',');
    ui::marcarCaixaValor(TXTvDuplFat);

    // 4 Despesa, 5 Receita.
    auto *fdp = new QGridLayout(FRADESPESA);
    // recarregarSelecao fills this page for the payable side and the next one for the receivable
    // side, each with its grid, count and total. Both methods that mark and unmark pass it the
    // side taken from LBLTIPO.
    fdp->addWidget(GRIDDUPLICATA, 0, 0, 1, 2);
    fdp->addWidget(LBLITENSEL_DESPESA, 1, 0);
    fdp->addWidget(LBLVLTOTAL_DESPESA, 1, 1);
    paginas[Despesa]->addWidget(FRADESPESA);
    auto *frc = new QGridLayout(FRARECEITA);
    frc->addWidget(GRIDFATURA, 0, 0, 1, 2);
    frc->addWidget(LBLITENSEL_RECEITA, 1, 0);
    frc->addWidget(LBLVLTOTAL_RECEITA, 1, 1);
    paginas[Receita]->addWidget(FRARECEITA);

    // 6 Pesquisa.
    auto *fp = new QGridLayout(FRAPESQUISA);
    // "Detalhes da Fatura": the title's side, numbers, value, dates and due window.
    QGroupBox *const FRATITULO = kit::quadro(this, "FRATITULO", QStringLiteral("Detalhes da Fatura"));
    auto *fti = new QGridLayout(FRATITULO);
    fti->addWidget(OPTNFFATURA, 0, 0);
    fti->addWidget(OPTNFDUPLICATA, 0, 1);
    fti->addWidget(CMBOPCAO_PESQUISA, 0, 3, 1, 2);
    // The number group's heading names the side; it is shown split, each caption over its box.
    LBLMDESPREC->hide();
    LBLMDESPREC->setText(QStringLiteral("NUMERO REC/DESP"));
    // Caption c stands in the column of the box it names in the row below: number, title number,
    // value, issue date and due date. The order of the captions and the order of the boxes must
    // therefore change together.
    for (int c = 0; c < static_cast<int>(legendasNumeros_.size()); ++c) {
        legendasNumeros_[c] = kit::legenda(this, QString());
        legendasNumeros_[c]->setCursor(Qt::PointingHandCursor);
        fti->addWidget(legendasNumeros_[c], 1, c);
    }
    // Has to come after the loop, since it shares the hidden heading's text out among the captions
    // that the loop has just created.
    dividirCabecalho(*LBLMDESPREC, legendasNumeros_);
    fti->addWidget(TXTNR_DESPREC, 2, 0);
    fti->addWidget(TXTNR_DUPLFAT, 2, 1);
    fti->addWidget(TXTvDuplFat, 2, 2);
    fti->addWidget(MSKDT_EM, 2, 3);
    fti->addWidget(MSKDT_VENCTO, 2, 4);
    fp->addWidget(FRATITULO, 0, 0, 4, 5);
    // The date block on one line, each caption of its own width beside its list or
    // box; the lists and the boxes share what is left.
    FRADATAS->setTitle(QStringLiteral("TEMPO"));
    // The widgets of this block come from the ui::BlocoDatas base, which is built before the
    // members and before this body. Here they are only placed; their events are connected by
    // ligarDatas near the end.
    auto *fdt = new QHBoxLayout(FRADATAS);
    for (const auto &[legenda, controle] : {std::pair<QLabel *, QWidget *>{LBLMFILTRAR, CMBFILTRO},
                                            {LBLMSEL, CMBDATA}, {LBLMDATA, MSKDATA}, {LBLINICIO, MSKDATAINICIO},
                                            {LBLFIM, MSKDATAFIM}}) {
        legenda->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        legenda->setCursor(Qt::PointingHandCursor);
        fdt->addWidget(legenda);
        fdt->addWidget(controle);
    }
    esconderCaixasData();
    fp->addWidget(FRADATAS, 4, 0, 1, 5);
    // The due window, in large type, stands where the date block does; the block
    // covers it while shown.
    fp->addWidget(LBLTEMPO, 4, 0, 1, 5);
    LBLTEMPO->hide();
    PAINEL->definirTituloFilial(kTituloFilial);
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    FRARAZAOSOCIAL->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    // The chosen party shows by its name alone.
    PAINEL->LBLTIPORAZAO->hide();
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    fp->addWidget(PAINEL, 5, 0, 2, 5);
    auto *fnf = new QHBoxLayout(FRANOTAFISCAL_FATURA);
    fnf->addWidget(kit::legenda(this, QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA"));
    fnf->addWidget(kit::legenda(this, QStringLiteral("MODELO")));
    fnf->addWidget(CMBMODELO_NFFATURA);
    fnf->addWidget(kit::legenda(this, QStringLiteral("NUMERO")));
    fnf->addWidget(TXTNR_NFFAT);
    fnf->addWidget(kit::legenda(this, QStringLiteral("DATA")));
    fnf->addWidget(MSKDT_NFFAT);
    fp->addWidget(FRANOTAFISCAL_FATURA, 7, 0, 1, 5);
    // The kind read whole; the number, named inside its box, takes what is left of the line.
    auto *fod = new QHBoxLayout(FRAOUTROS_DOCUMENTO);
    CMBDOCUMENTO->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fod->addWidget(CMBDOCUMENTO);
    fod->addWidget(TXTDOCUMENTO, 1);
    TXTDOCUMENTO->setPlaceholderText(QStringLiteral("NUMERO DO DOCUMENTO"));
    TXTDOCUMENTO->setMaxLength(20);
    ui::eventos::semDigitacao(CMBDOCUMENTO);
    auto *fctl = new QHBoxLayout(FRACONTROLE);
    fctl->addWidget(LBLMSELECAO);
    fctl->addWidget(TXTNUMERO, 1);
    // The company and the paid/pending pair share their own captioned frame,
    // beside the control number (when shown), so the panel keeps its height.
    auto *linhaControle = new QHBoxLayout;
    linhaControle->setContentsMargins(0, 0, 0, 0);
    linhaControle->addWidget(FRACONTROLE, 1);
    QGroupBox *const FRAEMPRESA = kit::quadro(this, "FRAEMPRESA", QStringLiteral("Despesa/Receita"));
    auto *femp = new QHBoxLayout(FRAEMPRESA);
    femp->addWidget(LBLMFIN_EMPRESA);
    femp->addWidget(CMBEMPRESA, 1);
    femp->addWidget(CHKPENDENTE);
    femp->addWidget(CHKPAGO);
    linhaControle->addWidget(FRAEMPRESA, 2);
    // The documents share the line, so the panel keeps its height.
    linhaControle->addWidget(FRAOUTROS_DOCUMENTO, 2);
    fp->addLayout(linhaControle, 8, 0, 1, 5);
    QLabel *const LBLMORDENAR = kit::legenda(this, QStringLiteral("Ordenar Por"), "LBLMORDENAR");
    fp->addWidget(LBLMORDENAR, 10, 0);
    fp->addWidget(CMBORDENAR, 10, 1);
    fp->addWidget(kit::legenda(this, QStringLiteral("Grid")), 10, 2, Qt::AlignRight); // beside its list
    fp->addWidget(CMBGRID, 10, 3);
    fp->addWidget(kit::legenda(this, QStringLiteral("Grid Sel"), "LBLGRIDSEL"), 11, 3);
    // A picture, no caption: it clears the whole search panel.
    BTLIMPA_PESQUISA->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    BTLIMPA_PESQUISA->setAccessibleName(QStringLiteral("Limpar"));
    fp->addWidget(BTLIMPA_PESQUISA, 10, 4, Qt::AlignLeft);
    fp->addWidget(BTPESQUISAR, 11, 0);
    paginas[Pesquisa]->addWidget(FRAPESQUISA);
    paginas[Pesquisa]->addStretch(1);
    // A new search starts on pending titles of the invoice side. Both defaults are set before the
    // handlers are connected, so no search runs while the screen is still being built.
    CHKPENDENTE->setChecked(true);
    OPTNFFATURA->setChecked(true);
    for (QLineEdit *e : {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTNR_NFFAT, TXTNUMERO}) {
        // Nine digits keep a typed number within a 32-bit integer: the largest is 999999999, below
        // the limit of 2147483647, which a tenth digit could pass.
        e->setMaxLength(9);
        ui::filtros::somenteDigitos(e);
    }

    // 7 Resultado.
    auto *fr = new QGridLayout(FRARESULTADO);
    fr->addWidget(GRIDDADOS, 0, 0, 1, 7);
    fr->addWidget(LBLITENSELECIONADOS, 1, 0);
    // Captions take the odd columns and values the even ones: TOTAL in 1 and 2, PAGO in 3 and 4,
    // ABERTO in 5 and 6. With the count in column 0 that makes seven, which is the span given to
    // the grid above; another total needs a wider span.
    int colunaTotal = 1;
    for (const auto &[legenda, valor] : {std::pair<const char *, QLabel *>{"TOTAL", LBLTOTAL}, {"PAGO", LBLPAGO},
                                         {"ABERTO", LBLABERTO}}) {
        fr->addWidget(kit::legenda(this, QString::fromLatin1(legenda)), 1, colunaTotal++, Qt::AlignRight);
        fr->addWidget(valor, 1, colunaTotal++);
    }
    // The count's column takes the spare width and so pushes the totals to the right edge.
    fr->setColumnStretch(0, 1);
    paginas[Resultado]->addWidget(FRARESULTADO);

    // 8 Informação.
    auto *fdd = new QVBoxLayout(FRADADOS);
    fdd->addWidget(LBLMDADOSTEXTO);
    LBLMDADOSTEXTO->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    auto *fe = new QGridLayout(FRAESTORNAR);
    fe->addWidget(kit::legenda(this, QStringLiteral("MOTIVO")), 0, 0);
    fe->addWidget(CMBJUSTIFICATIVA, 0, 1);
    fe->addWidget(kit::legenda(this, QStringLiteral("JUSTIFICATIVA")), 1, 0);
    fe->addWidget(TXTJUSTIFICATIVA, 1, 1);
    fe->addWidget(LBLMSGESTORNO, 2, 0, 1, 2);
    fe->addWidget(CHKESTORNO, 3, 0, 1, 2);
    TXTJUSTIFICATIVA->setMaxLength(255);
    LBLMSGESTORNO->setWordWrap(true);
    LBLMSGESTORNO->setText(QStringLiteral(
        "MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE "
        ",EMITENTE ,DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE "
        "TRAZER MUITOS TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR"));
    paginas[Informacao]->addWidget(FRADADOS);
    paginas[Informacao]->addWidget(FRAESTORNAR);
    paginas[Informacao]->addStretch(1);

    // The local variable has the name of the method, so from here on a plain corpo means this
    // layout; the call needs this-> to reach the method.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL, 1);
    auto *comandos = new QHBoxLayout;
    for (QPushButton *bt : {BTBAIXAR_FATURA, BTBAIXAR_DUPLICATA, BtBoleto, BTCONCBCO, BTRELATORIO, BTIMPORTAR,
                            BtConcluir, BTESTORNAR})
        comandos->addWidget(bt);
    comandos->addStretch(1);
    corpo->addLayout(comandos);
    for (Botao bt : {Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(bt);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    // This screen's own names for its stock buttons.
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));

    // Letters are typed as capitals in every box that takes them; the file path is
    // left as typed, since the file system tells the cases apart.
    for (QLineEdit *e : {TXTJUSTIFICATIVA, TXTOBSERVACAO, TXTDOCUMENTO})
        ui::filtros::maiusculas(e);
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
    BTCANCELAR_IMP->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));

    // Procedures the error registry knows under other tags or names.
    renomearProcedimento(ui::proc::CONSISTE, QStringLiteral("F-0063-0007"), QStringLiteral("CONSISTE"));
    renomearProcedimento(ui::proc::MOSTRAR_DADOS, QStringLiteral("F-0063-00011"), QStringLiteral("CMBSEL_KeyPress"));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0063-00101"), QStringLiteral("BTCANCEL_Click"));
    renomearProcedimento(ui::proc::BTSAIR_Click, QStringLiteral("F-0063-00102"), QStringLiteral("BtSair_Click"));

    // Commands. The process buttons and "Confirmar" share the numbers of the renamed
    // Cancel and Exit: they take the number's tag but keep their own names.
    const auto guardado = [this](QPushButton *bt, int proc, const char *nome, void (FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::*f)()) {
        // The inner function runs long after the constructor has ended, so it copies what it
        // needs. For nome that copies only a pointer, which is enough because the callers pass
        // string literals; a name built at run time would be gone by the first click.
        connect(bt, &QPushButton::clicked, this,
                [this, proc, nome, f] { guardar(proc, QString::fromLatin1(nome), [this, f] { (this->*f)(); }); });
    };
    // The five process buttons differ only in the text they hand to abrirProcesso, and that text
    // is what selects the process. It must be spelled exactly as abrirProcesso expects it,
    // whatever the caption on the button says.
    connect(BTBAIXAR_FATURA, &QPushButton::clicked, this, [this] {
        guardar(etiqueta(proc::ABRIR_PROCESSO), QStringLiteral("BTBAIXAR_FATURA_Click"),
                [this] { abrirProcesso(QStringLiteral("BAIXAR FATURA")); });
    });
    connect(BTBAIXAR_DUPLICATA, &QPushButton::clicked, this, [this] {
        guardar(etiqueta(proc::ABRIR_PROCESSO), QStringLiteral("BTBAIXAR_DUPLICATA_Click "),
                [this] { abrirProcesso(QStringLiteral("BAIXAR DUPLICATA")); });
    });
    connect(BtBoleto, &QPushButton::clicked, this, [this] {
        guardar(etiqueta(proc::ABRIR_PROCESSO), QStringLiteral("BtBoleto_Click"),
                [this] { abrirProcesso(QStringLiteral("BAIXAR BOLETO")); });
    });
    connect(BTCONCBCO, &QPushButton::clicked, this, [this] {
        guardar(etiqueta(proc::ABRIR_PROCESSO), QStringLiteral("BTCONCBCO_Click"),
                [this] { abrirProcesso(QStringLiteral("CONCILIACAO")); });
    });
    connect(BTRELATORIO, &QPushButton::clicked, this, [this] {
        guardar(etiqueta(proc::ABRIR_PROCESSO), QStringLiteral("BTRELATORIO_Click"),
                [this] { abrirProcesso(QStringLiteral("RELATORIO")); });
    });
    connect(BtConfirmar, &QPushButton::clicked, this, [this] {
        guardar(etiqueta(proc::BtConfirmar_Click), QStringLiteral("BtConfirmar_Click"), [this] {
            // The mode is set before consistir() is called, the same order that GRIDDADOS_Click,
            // BTMARCAR_Click and BTDESMARCAR_Click keep. When the check refuses, the screen isn't
            // restarted and the user stays where the choice was made.
            LBLPROCESSO = modo::SELECIONAR.toString();
            if (consistir()) {
                reiniciarEm(modo::INFORMAR);
            }
        });
    });
    guardado(BTPESQUISAR, kPesquisar, "BTPESQUISAR_Click", &FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTPESQUISAR_Click);
    guardado(BTMARCAR, kMarcar, "BTMARCAR_Click", &FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTMARCAR_Click);
    guardado(BTDESMARCAR, kDesmarcar, "BTDESMARCAR_Click ", &FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTDESMARCAR_Click);
    guardado(BtConcluir, kConcluir, "BtConcluir_Click ", &FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BtConcluir_Click);
    guardado(BTIMPORTAR, kImportar, "BTIMPORTAR_Click", &FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTIMPORTAR_Click);
    connect(BTESTORNAR, &QPushButton::clicked, this, [this] {
        // Recorded under the name of the conclude button, although it runs the reversal. The tag
        // tells the two apart: this one is spelled out, while BtConcluir is wired with kConcluir.
        guardar(QStringLiteral("Y-0454-00009"), QStringLiteral("BtConcluir_Click"), [this] { BTESTORNAR_Click(); });
    });
    guardado(BTLIMPA_PESQUISA, 524, "BTLIMPA_PESQUISA_Click",
             &FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTLIMPA_PESQUISA_Click);
    connect(BTCANCELASEL, &QPushButton::clicked, this, [this] {
        // Going back needs no consistir(): the handler only restarts the screen in the mode that
        // returns from the detail, and neither marks nor unmarks a title.
        guardar(kCancelaSel, QStringLiteral("BTCANCELASEL_Click"), [this] { reiniciarEm(modo::VOLTARITEM); });
    });
    connect(BTCANCELAR_IMP, &QPushButton::clicked, this, [this] {
        // Goes from the statement page back to the import page. The import page is made visible
        // before it is selected, and mostrarConcluirDoExtrato runs in between so that the conclude
        // button is settled again for the new state.
        guardar(proc::ITENS_IMPORTADOS, QStringLiteral("BTCANCELAR_IMP_Click  "), [this] {
            mostrarAba(Conciliar, false);
            mostrarAba(ImpDados, true);
            mostrarConcluirDoExtrato();
            TABGERAL->setCurrentIndex(ImpDados);
        });
    });
    connect(BTARQUIVO, &QPushButton::clicked, this, [this] {
        // Through the navigator, so the choice is scripted in tests like any other modal screen.
        auto *escolha = new QFileDialog(this, QStringLiteral("ARQUIVO DO EXTRATO"));
        escolha->setAttribute(Qt::WA_DeleteOnClose);
        escolha->setObjectName(QStringLiteral("ESCOLHA_ARQUIVO"));
        escolha->setFileMode(QFileDialog::ExistingFile);
        // The text of the file type chosen serves as the dialog's first filter. The "*" after it
        // lets the user reach a file whose name doesn't fit that type.
        escolha->setNameFilters({CMBTIPODEARQUIVO->currentText(), QStringLiteral("*")});
        // The path comes back by signal and not as a result of abrirModal, so this also works with
        // a navigator that returns before the dialog is closed. Setting the text raises
        // textChanged, which in turn shows BTIMPORTAR.
        connect(escolha, &QFileDialog::fileSelected, this, [this](const QString &caminho) {
            if (!caminho.isEmpty())
                TXTARQUIVO->setText(caminho);
        });
        ui::Navegador::atual().abrirModal(escolha);
    });
    // Follows each change of the text, made by the user or by code, so the import button appears
    // with the first character and goes away when the box is emptied.
    connect(TXTARQUIVO, &QLineEdit::textChanged, this, [this](const QString &t) { BTIMPORTAR->setVisible(!t.isEmpty()); });
    // Another file type forgets the file chosen under the last one; "&Importar" stays
    // as it was and refuses until a file is chosen again.
    connect(CMBTIPODEARQUIVO, &QComboBox::currentTextChanged, this, [this] {
        guardar(QStringLiteral("F-0063-00033"), QStringLiteral("CMBTIPODEARQUIVO_Change"), [this] {
            // Holds back textChanged until the handler ends; without it, clearing the box would
            // run the connection above and hide BTIMPORTAR. Inside this function the name b means
            // the blocker, not the namespace alias.
            const QSignalBlocker b(TXTARQUIVO);
            TXTARQUIVO->clear();
        });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this](int r, int) {
        // The signal counts data rows from 0, while GRIDDADOS_Click counts the heading as row 0. A
        // click on the first title arrives as r = 0 and is passed as 1; the method reads the cells
        // of row 1 and takes entry 1 - 1 = 0 of opfiDaLista_.
        guardar(kGridClick, QStringLiteral("GRIDDADOS_Click"), [this, r] { GRIDDADOS_Click(r + 1); });
    });
    connect(GRIDIMPORTA, &arv::ui::Grade::cellClicked, this, [this](int r, int) {
        guardar(kGridImporta, QStringLiteral("GRIDIMPORTA_Click"), [this, r] { GRIDIMPORTA_Click(r + 1); });
    });
    ui::filtros::enterExecuta(TXTNUMERO, [this] {
        guardar(QStringLiteral("F-0233-00015"), QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); });
    });
    // The reversal's consent, reason and justification.
    connect(CHKESTORNO, &QCheckBox::toggled, this, [this](bool marcado) {
        // Connected to toggled, not to clicked, so unticking the box from code hides the reversal
        // button as well. The button is on offer only while the consent stands.
        guardar(QStringLiteral("Y-0454-00045"), QStringLiteral("CHKESTORNO_Click"),
                [this, marcado] { BTESTORNAR->setVisible(marcado); });
    });
    aoEscolher(CMBJUSTIFICATIVA, QStringLiteral("Y-0454-00046"), QStringLiteral("CMBJUSTIFICATIVA_Click"), [this] {
        // The code is looked up by the text shown, in the table and columns named. An empty choice
        // is skipped, so LBLCES keeps the last code rather than taking the result of a search for
        // nothing.
        if (!CMBJUSTIFICATIVA->currentText().isEmpty())
            LBLCES = QString::number(db::OBTER_CODIGO(CMBJUSTIFICATIVA->currentText(), QStringLiteral("ZTR_ESTORNO"),
                                                      QStringLiteral("STATUS"), QStringLiteral("CES")));
    });
    // Lists that are only picked from: no typed key reaches them, Backspace and Enter included.
    const auto semTecla = [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; };
    // A key function given to aoTecla answers true to drop the key and false to let it through.
    // Keys that codigoTecla reads as 0 pass, and everything else is dropped, so the list can't be
    // changed by typing a letter.
    aoTecla(CMBJUSTIFICATIVA, QStringLiteral("Y-0454-00047"), QStringLiteral("CMBJUSTIFICATIVA_KeyPress"), semTecla);
    aoTecla(CMBSEL, 11, QStringLiteral("CMBSEL_KeyPress"), semTecla);
    aoTecla(CMBNOME_CONTA, QStringLiteral("F-0052-05092"), QStringLiteral("CmbCtaCorrente_Click"), semTecla);
    aoTecla(CMBFILTRO, QStringLiteral("F-0063-00532"), QStringLiteral("CMBFILTRO_Click"), semTecla);
    aoTecla(CMBDATA, QStringLiteral("F-0063-00534"), QStringLiteral("CMBDATA_KeyPress"), semTecla);
    aoTecla(CMBMODELO_NFFATURA, 562, QStringLiteral("CMBMODELO_NFFATURA_KeyPress "), semTecla);

    // The payment: its date, the adjustment switch and boxes, the operation and the currency.
    // The date box takes digits, Backspace and Enter; the rate takes digits and both
    // separators as often as typed, its reading is checked before marking.
    aoTecla(MSKDT_PAGO, 20, QStringLiteral("MSKDT_PAGO_KeyPress"), [](QKeyEvent *k) {
        const int c = ui::eventos::codigoTecla(k);
        return c != 0 && c != 8 && c != 13 && !(c >= '0' && c <= '9');
    });
    aoTecla(TXTCFMPAGO, 559, QStringLiteral("TXTCFMPAGO_KeyPress "), [](QKeyEvent *k) {
        const int c = ui::eventos::codigoTecla(k);
        // Enter, code 13, isn't in this list, unlike in the date box, so it is dropped here. A dot
        // may be typed because BTMARCAR_Click turns dots into commas before it reads the rate:
        // 1.05 and 1,05 are read alike.
        return c != 0 && c != 8 && c != ',' && c != '.' && !(c >= '0' && c <= '9');
    });
    // The adjustment boxes: digits and one comma; Enter moves on to the next box.
    const std::tuple<QLineEdit *, QLineEdit *, ui::Etiqueta, const char *> teclasAjuste[] = {
        {TXTvJuros, TXTvMulta, QStringLiteral("X-0706-00029"), "TXTvJuros_KeyPress "},
        {TXTvMulta, TXTvOutros, QStringLiteral("X-0706-00029"), "TXTvMulta_KeyPress "},
        {TXTvOutros, TXTvDesc, QStringLiteral("X-0706-00029"), "TXTvOutros_KeyPress  "},
        {TXTvDesc, nullptr, 5004, "TxtvDesc_KeyPress "}};
    // The pointers are copied into the function by name because the array and the loop's names end
    // with the constructor, while the function lives as long as the box.
    for (const auto &[caixa, proxima, etiqueta, nome] : teclasAjuste)
        aoTecla(caixa, etiqueta, QString::fromLatin1(nome), [caixa = caixa, proxima = proxima](QKeyEvent *k) {
            const int c = ui::eventos::codigoTecla(k);
            if (c == 0)
                return false;
            // The decision needs the text already in the box, not just the key: whether a comma
            // may still be typed depends on one being there.
            switch (texto::FILTRAR_TECLA_VALOR(c, caixa->text())) {
            case texto::TeclaValor::Aceitar: return false;
            case texto::TeclaValor::Enter:
                // The last box has no successor, so Enter there is swallowed and the focus stays.
                // In the others, moving on also leaves the box, which runs the handler set by
                // aoSair below and works the amount out again. The tab reason makes the next box
                // select its content, so typing replaces it.
                if (proxima)
                    proxima->setFocus(Qt::TabFocusReason);
                return true;
            case texto::TeclaValor::Descartar: return true;
            }
            // Reached only by a value outside the three cases above; the key is then dropped, as
            // for Descartar.
            return true;
        });
    aoSair(MSKDT_PAGO, 20, QStringLiteral("MSKDT_PAGO_LostFocus"), [this] {
        // An untouched mask counts as no date and isn't checked, so the user may pass through the
        // box without being stopped. A date that fails the check is replaced by the blank mask,
        // which leaves nothing half valid for BTMARCAR_Click to read.
        if (!MSKDT_PAGO->vazia() && !ui::CONSISTIR_DATA(MSKDT_PAGO->text()))
            MSKDT_PAGO->setText(QStringLiteral("__/__/____"));
    });
    // GRIDDADOS_Click unticks this box before it writes the new title's figures. If it was ticked,
    // this handler runs at once, still on the previous valorDoTitulo_, and what MOSTRAR_VALOR puts
    // into LBLvDUPLFAT, LBLvDesc, LBLvACRE and LBLvAjuste is written over right after. Unticking
    // later in that method would replace the new title's figures with ones worked out from empty
    // boxes.
    connect(CHKAJUSTE, &QCheckBox::toggled, this, [this](bool marcado) {
        guardar(QStringLiteral("X-0706-00082"), QStringLiteral("CMBOPERACAO_FINANCEIRAV_Click "), [this, marcado] {
            FRAAJUSTE->setVisible(marcado);
            // Other charges stay as typed; they count again once the adjustment is back on.
            if (marcado) {
                // Of the four boxes only this one can still hold text when the adjustment comes
                // back, since the others are cleared below when it goes. With 5,00 in it the
                // amount must be worked out again; with nothing in it the labels are already
                // right.
                if (!TXTvOutros->text().trimmed().isEmpty())
                    MOSTRAR_VALOR();
                return;
            }
            TXTvMulta->clear();
            TXTvJuros->clear();
            TXTvDesc->clear();
            // Runs after the three boxes are cleared, so that it reads them as zero. TXTvOutros
            // isn't cleared, yet it enters as zero too, because MOSTRAR_VALOR counts it only while
            // CHKAJUSTE is ticked. The amount to pay thus falls back to the title's own.
            MOSTRAR_VALOR();
        });
    });
    const std::pair<QLineEdit *, const char *> saidasAjuste[] = {{TXTvJuros, "TXTvJuros_LostFocus "},
                                                                 {TXTvMulta, "TXTvMulta_LostFocus "},
                                                                 {TXTvOutros, "TXTvOutros_LostFocus "},
                                                                 {TXTvDesc, "TXTvDesc_LostFocus"}};
    // A box that was empty all along starts nothing when it is left. That matters because
    // MOSTRAR_VALOR overwrites the discount, addition and adjustment labels from the boxes: merely
    // tabbing through would replace the figures that the click on the title took from the list.
    for (const auto &[caixa, nome] : saidasAjuste)
        aoSair(caixa, QStringLiteral("X-0706-00029"), QString::fromLatin1(nome), [this, caixa = caixa] {
            // A box the user emptied counts nothing any more: the totals are worked
            // out again, so no charge is marked that the boxes no longer show.
            if (!caixa->text().isEmpty() || ui::esvaziadaPeloUsuario(caixa))
                MOSTRAR_VALOR();
        });
    const std::tuple<QRadioButton *, int, const char *> opcoesData[] = {{OPTBaixaAnt, 20, "OpBaixaAnt_Click"},
                                                                        {OPTBaixaDia, 21, "OPTBaixaDia_Click"},
                                                                        {OPTVENCTO, 22, "OPTVENCTO_Click "}};
    // One handler serves the three options because aplicarDataPagamento looks up for itself which
    // is checked; Qt has already switched the option by the time it reports the click.
    for (const auto &[opcao, procedimento, nome] : opcoesData)
        aoClicarBotao(opcao, procedimento, QString::fromLatin1(nome), [this] { aplicarDataPagamento(); });
    aoEscolher(CMBOPERACAO_FINANCEIRA, QStringLiteral("X-0706-00082"), QStringLiteral("CMBOPERACAO_FINANCEIRAV_Click "),
               [this] {
                   // This is the operation of the payment, which BTMARCAR_Click sends with the
                   // title. The operation of the title itself is kept apart in opfiDoTitulo_,
                   // which is set by the click on the list, so choosing here doesn't touch it.
                   if (!CMBOPERACAO_FINANCEIRA->currentText().isEmpty())
                       LBLOPFI = QString::number(db::OBTER_CODIGO(CMBOPERACAO_FINANCEIRA->currentText(),
                                                                  QStringLiteral("FINZTR_OPFI"),
                                                                  QStringLiteral("OPERACAO_FINANCEIRA"),
                                                                  QStringLiteral("OPFI")));
               });
    aoEscolher(CMBMOEDAPAGO, QStringLiteral("X-0706-00003"), QStringLiteral("CMBMOEDAPAGO_Click "), [this] {
        // An empty choice keeps the last code in LBLcMOPAGO. BTMARCAR_Click reads the currency
        // from that field and not from the list, so code that changes the list must see to the
        // field as well.
        if (!CMBMOEDAPAGO->currentText().isEmpty())
            LBLcMOPAGO = QString::number(db::OBTER_CODIGO(CMBMOEDAPAGO->currentText(), QStringLiteral("fin_moeda"),
                                                          QStringLiteral("MOEDA_ORIGINAL"), QStringLiteral("cMO")));
    });
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        // No tag of its own: a failure of the user's own pick is recorded untagged
        // under its name; run by the list loading, it is that procedure's.
        guardar(QString(), QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    });
    // Qt sends activated only for a choice made by the user, not for an index set by code, so
    // filling the names again doesn't run this. It is sent as well when the user picks the entry
    // that was already chosen.
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(proc::CMBRAZAOSOCIAL_Click, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); });
    });
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] { parteEscolhida(); });
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this] {
        guardar(proc::LBLRAZAOSOCIAL_Click, QStringLiteral("LBLRAZAOSOCIAL_Click"), [this] { LBLRAZAOSOCIAL_Click(); });
    });
    // The type's caption gives the party choice up as a click on the name does.
    aoRotulo(PAINEL->LBLMTIPORAZAO, QStringLiteral("F-0063-00528"), QStringLiteral("LBLTIPORS_Click"),
             [this] { LBLRAZAOSOCIAL_Click(); });
    // The account: its type, status option and name; a click on the panel chooses again.
    aoEscolher(CMBTIPO_CONTA, QStringLiteral("F-0052-05090"), QStringLiteral("CMBTIPO_CONTA_Click"), [this] {
        // Only this type loads the account names. With another type the handler does nothing, and
        // CMBNOME_CONTA keeps the entries it has.
        if (CMBTIPO_CONTA->currentText() == u"CONTA CORRENTE")
            CARREGAR_CONTACORRENTE();
    });
    aoEscolher(CMBNOME_CONTA, QStringLiteral("F-0052-05091"), QStringLiteral("CmbCtaCorrente_Click"),
               [this] { CMBNOME_CONTA_Click(); });
    const std::tuple<QRadioButton *, const char *, const char *> opcoesConta[] = {
        {OPTCCATIVA, "F-0052-5094", "OPTCCATIVA_Click"},
        {OPTCCENCERRADA, "F-0052-05095", "OPTCCENCERRADA_Click "},
        {OPTCCTODAS, "F-0052-05096", "OPTCCTODAS_Click "}};
    for (const auto &[opcao, etiqueta, nome] : opcoesConta)
        aoClicarBotao(opcao, etiqueta, QString::fromLatin1(nome), [this] { CARREGAR_CONTACORRENTE(); });
    const std::tuple<QLabel *, const char *, const char *> rotulosConta[] = {
        {LBLNOMECTA_CORRENTE, "F-0052-05099", "LBLNOMECTA_CORRENTE_Click"},
        {LBLAGENCIA, "F-0052-05097", "LBLAGENCIA_Click"},
        {LBLFANTASIABCO, "F-0052-05098", "LBLFANTASIABCO_Click"}};
    for (const auto &[rotulo, etiqueta, nome] : rotulosConta)
        aoRotulo(rotulo, etiqueta, QString::fromLatin1(nome), [this] {
            // Back to the chooser, with no account chosen; the list and Confirmar stay.
            FRACONTA_MOVIMENTO_CORRENTE->hide();
            FRACONTA_MOVIMENTO->show();
            CMBNOME_CONTA->setCurrentIndex(-1);
            // The code goes together with the name. Left behind, it would still point to the
            // account that the chooser no longer shows.
            LBLcCTA.clear();
        });
    aoEscolher(CMBEMPRESA, 5135, QStringLiteral("CMBEMPRESA_Click"), [this] {
        const QString t = CMBEMPRESA->currentText();
        // An empty LBLCE stands for every company, which is why TODAS clears it. A name that isn't
        // found must not end the same way, or the search would widen to all of them; value_or(0)
        // gives it "0" instead. An empty text leaves the field alone.
        if (t == u"TODAS")
            LBLCE.clear();
        else if (!t.isEmpty())
            // The live company of the name the list shows, not a deleted namesake; "0" finds nothing.
            LBLCE = QString::number(duplifat::codigoEmpresa(t).value_or(0));
    });
    // The caption clears the company: the next search lists every company's titles.
    aoRotulo(LBLMFIN_EMPRESA, 5136, QStringLiteral("LBLMFIN_EMPRESA_Click"), [this] {
        CMBEMPRESA->setCurrentIndex(-1);
        LBLCE.clear();
    });
    aoEscolher(CMBOPCAO_PESQUISA, QStringLiteral("F-0247-05001"), QStringLiteral("CMBOPCAO_PESQUISA_Click"),
               [this] { CMBOPCAO_PESQUISA_Click(); });
    // The date block wires its own events, under the tags of this screen's search and
    // each under its own name ("LBLINICIO_Click" without the blank other registries spell).
    using Evento = ui::BlocoDatas::Evento;
    std::vector<ui::BlocoDatas::EtiquetaEvento> etiquetasDatas = etiquetasNumeradas(
        QStringLiteral("F-0063-"),
        {Evento::CMBFILTRO_Click, Evento::CMBDATA_Click, Evento::LBLMFILTRAR_Click, Evento::LBLMSEL_Click,
         Evento::LBLMDATA_Click, Evento::LBLINICIO_Click, Evento::LBLFIM_Click, Evento::MSKDATA_KeyPress,
         Evento::MSKDATA_LostFocus, Evento::MSKDATAINICIO_KeyPress, Evento::MSKDATAINICIO_LostFocus,
         Evento::MSKDATAFIM_KeyPress, Evento::MSKDATAFIM_LostFocus});
    // The names are put in before the vector is moved into ligarDatas below; after that call
    // etiquetasDatas mustn't be read any more. Each name is found by the event itself, not by its
    // place in the list, so the order of the events above matters only to the numbering.
    for (ui::BlocoDatas::EtiquetaEvento &e : etiquetasDatas)
        e.nome = nomeEvento(e.evento);
    ligarDatas({.etiquetas = std::move(etiquetasDatas),
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .saidaData = ui::BlocoDatas::SaidaData::SoDiaMesAno});
    // The order and the layout ask for a new search; "Ordenar Por" leaves the list unordered.
    aoEscolher(CMBORDENAR, QStringLiteral("F-0247-00500"), QStringLiteral("CMBORDENAR_Click"), [this] {
        if (!CMBORDENAR->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoEscolher(CMBGRID, QStringLiteral("F-0247-00502"), QStringLiteral("CMBGRID_Click"), [this] {
        if (!CMBGRID->currentText().isEmpty())
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMORDENAR, QStringLiteral("F-0247-00501"), QStringLiteral("LBLMORDENAR_Click"), [this] {
        CMBORDENAR->setCurrentIndex(-1);
        CMBORDENAR->setFocus(Qt::OtherFocusReason);
    });
    ligarFiltrosTitulo();
    // Both boxes go to manterSituacaoMarcada, with the one just clicked, before the list is
    // refreshed, so the search runs on the state that call leaves behind.
    for (const auto &[clicado, procedimento, nome] : {std::tuple{CHKPAGO, 5137, "CHKPAGO_Click"},
                                                       std::tuple{CHKPENDENTE, 5138, "CHKPENDENTE_Click "}})
        aoClicarBotao(clicado, procedimento, QString::fromLatin1(nome), [this, clicado = clicado] {
            ui::manterSituacaoMarcada(clicado, CHKPAGO, CHKPENDENTE, this);
            ATUALIZAR_PESQUISA();
        });
    // These lists offer fixed choices. Look-ups such as the one for CMBJUSTIFICATIVA go by the
    // text shown, so that text has to be one of the entries.
    for (QComboBox *c : {CMBSEL, CMBTIPORAZAO, CMBFILTRO, CMBDATA, CMBNOME_CONTA, CMBJUSTIFICATIVA, CMBMODELO_NFFATURA,
                         CMBDOCUMENTO})
        c->setEditable(false);
}

// The widgets, the menu and the key filter are children of the screen or of widgets in it, so Qt
// deletes them along with it and there is nothing to release here.
FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::~FINANCEIRO_FRMBAIXA_CONCILIABANCARIA() = default;

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::mostrarAba(int aba, bool visivel)
{
    // The page is hidden, not removed, so the positions of the other pages don't move and the page
    // constants stay valid in whatever mode the screen is.
    TABGERAL->setTabVisible(aba, visivel);
}

void abrirBaixaConciliacao(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMBAIXA_CONCILIABANCARIA(sessao, moedaPadrao, contexto, pai);
    // The screen deletes itself when it is closed, which is why the pointer isn't kept or handed
    // to the caller; nothing may use it after the close.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Puts the screen into its first mode before it is shown. The constructor only builds and
    // wires it, so without this call it would open with the state the layout code left.
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
