#include "finance/postings/settlement/financeiro_frmbaixa_conciliabancaria.h"

#include "core/db/configuracao.h"
#include "core/db/documentacao.h"
#include "core/db/log_acesso.h"
#include "core/db/relogio.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/grade_lancamentos.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/text/datas.h"
#include "core/text/numero_texto.h"
#include "finance/postings/settlement/baixa_dados.h"
#include "finance/postings/settlement/entrega_lote.h"
#include "finance/postings/posting/lancamento_dados.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::lancamentos {

using ui::nomeado;
using texto::Dinheiro;
namespace b = baixa;

namespace {

// Guard procedure numbers of this screen.
namespace proc {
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
    partes::FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) { ui::PREENCHER_COMBO_RAZAO_SOCIAL(nomes, tipo); };
    f.codigoTipo = [](const QString &tipo) -> std::optional<QString> {
        return QString::number(baixa::codigoTipoParte(tipo).value_or(0));
    };
    f.localizar = [](const QString &tipo, const QString &nome) -> std::optional<partes::ParteDoNome> {
        const auto p = baixa::parteDoNome(tipo, nome);
        if (!p)
            return std::nullopt;
        return partes::ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ, p->RAZAO_SOCIAL};
    };
    return f;
}

// Mode words: the shared ones and this screen's own.
namespace modo {
using namespace ui::modo;
constexpr QStringView SELECIONAR = u"SELECIONAR";
constexpr QStringView VOLTARITEM = u"VOLTARITEM";
constexpr QStringView IMPORTAR = u"IMPORTAR";
constexpr QStringView SELDETALHE = u"SELDETALHE";
constexpr QStringView AD_ITEM = u"AD+ITEM";
constexpr QStringView ADBAIXA = u"ADBAIXA";
constexpr QStringView ADBOLETO = u"ADBOLETO";
constexpr QStringView CONCLUIR = u"CONCLUIR";
constexpr QStringView ESTORNAR = u"ESTORNAR";
constexpr QStringView RETBAIXA = u"RETBAIXA";
constexpr QStringView RETBOLETO = u"RETBOLETO";
} // namespace modo

constexpr qint32 kCfs = 63;
const QString kVazia = QStringLiteral("__/__/____");

// Tabs of TABGERAL.
enum Aba { Baixa = 0, ImpDados, Conciliar, Detalhe, Despesa, Receita, Pesquisa, Resultado, Informacao };

// Tags of the procedures this screen records under another name or form.
constexpr int kPesquisar = 510;
constexpr int kGridClick = 11;
constexpr int kMarcar = 162;
constexpr int kDesmarcar = 160;
constexpr int kCancelaSel = 82;
constexpr int kConcluir = 109;
constexpr int kImportar = 38;
constexpr int kGridImporta = 3;
constexpr int kNumero = 15;
constexpr int kEstornar = 9;
constexpr int kCarregarPdcia = 44;

// The title detail's heading line of a side, its captions set apart by runs of spaces.
QString cabecalhoDoTitulo(Lado lado)
{
    return lado == Lado::Pagar
        ? QStringLiteral("              EMISSÃO     NR DESPESA          NR DUPLICATA         "
                         "DATA DESPESA         VALOR ORIGINAL")
        : QStringLiteral("              EMISSÃO      NR RECEITA          NR FATURA            "
                         "DATA RECEITA        VALOR ORIGINAL");
}

QLabel *rotulo(const QString &t, QWidget *pai)
{
    return new QLabel(t, pai);
}

std::optional<qint32> numero(const QString &t)
{
    bool ok = false;
    const qint32 n = t.trimmed().toInt(&ok);
    return ok ? std::optional<qint32>(n) : std::nullopt;
}

Dinheiro valorDe(const QString &t)
{
    if (t.trimmed().isEmpty() || t == u"0,00")
        return Dinheiro();
    return Dinheiro::doBrasil(t.trimmed()).value_or(Dinheiro());
}

std::optional<Dinheiro> valorOpcional(const QString &t)
{
    if (t.trimmed().isEmpty())
        return std::nullopt;
    return Dinheiro::doBrasil(t.trimmed());
}

QDate dataDe(const QString &t)
{
    return texto::lerDataBrasil(t).value_or(QDate());
}

// Money boxes take digits and one decimal comma; the rate box one separator.
class FiltroValor final : public QObject {
public:
    FiltroValor(QLineEdit *caixa, QChar separador) : QObject(caixa), separador_(separador) { caixa->installEventFilter(this); }
    bool eventFilter(QObject *alvo, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        const QChar c = t.at(0);
        if (c.isDigit())
            return false;
        auto *caixa = static_cast<QLineEdit *>(alvo);
        if ((c == u',' || (separador_ == u'.' && c == u'.')) && !caixa->text().contains(u',')
            && !caixa->text().contains(u'.'))
            return false;
        return true;
    }

private:
    QChar separador_;
};

} // namespace

FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::FINANCEIRO_FRMBAIXA_CONCILIABANCARIA(const db::Sessao &sessao,
                                                                           const QString &moedaPadrao,
                                                                           const QString &contexto, QWidget *pai)
    : ui::Tela(u'F', kCfs, sessao, pai),
      LBLAJUDA(nomeado(new QLabel(this), "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRABAIXA(nomeado(new QGroupBox(QStringLiteral("BAIXA"), this), "FRABAIXA")),
      CMBTIPO_OPCX(nomeado(new QComboBox(this), "CMBTIPO_OPCX")),
      CMBTIPO_BAIXA(nomeado(new QComboBox(this), "CMBTIPO_BAIXA")),
      FRACONTA_MOVIMENTO(nomeado(new QGroupBox(QStringLiteral("CONTA DE MOVIMENTO"), this), "FRACONTA_MOVIMENTO")),
      CMBTIPO_CONTA(nomeado(new QComboBox(this), "CMBTIPO_CONTA")),
      OPTCCATIVA(nomeado(new QRadioButton(QStringLiteral("ATIVA"), this), "OPTCCATIVA")),
      OPTCCENCERRADA(nomeado(new QRadioButton(QStringLiteral("ENCERRADA"), this), "OPTCCENCERRADA")),
      OPTCCTODAS(nomeado(new QRadioButton(QStringLiteral("TODAS"), this), "OPTCCTODAS")),
      CMBNOME_CONTA(nomeado(new QComboBox(this), "CMBNOME_CONTA")),
      FRACONTA_MOVIMENTO_CORRENTE(nomeado(new QGroupBox(this), "FRACONTA_MOVIMENTO_CORRENTE")),
      LBLNOMECTA_CORRENTE(nomeado(new QLabel(this), "LBLNOMECTA_CORRENTE")),
      LBLAGENCIA(nomeado(new QLabel(this), "LBLAGENCIA")),
      LBLFANTASIABCO(nomeado(new QLabel(this), "LBLFANTASIABCO")),
      BtConfirmar(nomeado(new QPushButton(QStringLiteral("Confirmar"), this), "BtConfirmar")),
      FRAARQUIVO(nomeado(new QGroupBox(QStringLiteral("ARQUIVO DO EXTRATO BANCARIO"), this), "FRAARQUIVO")),
      CMBTIPODEARQUIVO(nomeado(new QComboBox(this), "CMBTIPODEARQUIVO")),
      TXTARQUIVO(nomeado(new QLineEdit(this), "TXTARQUIVO")),
      BTARQUIVO(nomeado(new QPushButton(QStringLiteral("..."), this), "BTARQUIVO")),
      FRACONSULTA(nomeado(new QGroupBox(QStringLiteral("CONCILIAÇÃO"), this), "FRACONSULTA")),
      GRIDIMPORTA(nomeado(new ui::Grade(this), "GRIDIMPORTA")),
      LBLTOTALDEPOSITO(nomeado(new QLabel(this), "LBLTOTALDEPOSITO")),
      LBLTOTALSAQUE(nomeado(new QLabel(this), "LBLTOTALSAQUE")),
      LBLvVALOR(nomeado(new QLabel(this), "LBLvVALOR")),
      BTCANCELAR_IMP(nomeado(new QPushButton(QStringLiteral("Cancelar Importação"), this), "BTCANCELAR_IMP")),
      FRADUPLIFAT(nomeado(new QGroupBox(QStringLiteral("TITULO"), this), "FRADUPLIFAT")),
      LBLMDESPESARECEITA(nomeado(new QLabel(this), "LBLMDESPESARECEITA")),
      LBLNR_DUPLFAT(nomeado(new QLabel(this), "LBLNR_DUPLFAT")),
      LBLNR_DESPREC(nomeado(new QLabel(this), "LBLNR_DESPREC")),
      LBLDT_DESPREC(nomeado(new QLabel(this), "LBLDT_DESPREC")),
      LBLNR_PAR(nomeado(new QLabel(this), "LBLNR_PAR")),
      LBLRAZAO_SOCIAL(nomeado(new QLabel(this), "LBLRAZAO_SOCIAL")),
      LBLDATAVENCTO(nomeado(new QLabel(this), "LBLDATAVENCTO")),
      LBLDOCUMENTO(nomeado(new QLabel(this), "LBLDOCUMENTO")),
      LBLvOrig(nomeado(new QLabel(this), "LBLvOrig")),
      LBLvACRE(nomeado(new QLabel(this), "LBLvACRE")),
      LBLvDesc(nomeado(new QLabel(this), "LBLvDesc")),
      LBLvAjuste(nomeado(new QLabel(this), "LBLvAjuste")),
      LBLvDUPLFAT(nomeado(new QLabel(this), "LBLvDUPLFAT")),
      LBLMBAIXA(nomeado(new QLabel(this), "LBLMBAIXA")),
      LBLFC_DT_HR_EM(nomeado(new QLabel(this), "LBLFC_DT_HR_EM")),
      LBLSTATUS(nomeado(new QLabel(this), "LBLSTATUS")),
      FRABAIXA_TITULO(nomeado(new QGroupBox(QStringLiteral("BAIXA DO TITULO"), this), "FRABAIXA_TITULO")),
      MSKDT_PAGO(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_PAGO")),
      OPTBaixaDia(nomeado(new QRadioButton(QStringLiteral("DIA"), this), "OPTBaixaDia")),
      OPTBaixaAnt(nomeado(new QRadioButton(QStringLiteral("DIA -1"), this), "OPTBaixaAnt")),
      OPTVENCTO(nomeado(new QRadioButton(QStringLiteral("VENCTO"), this), "OPTVENCTO")),
      OPTOUTRADATA(nomeado(new QRadioButton(QStringLiteral("Outra Data"), this), "OPTOUTRADATA")),
      CMBOPERACAO_FINANCEIRA(nomeado(new QComboBox(this), "CMBOPERACAO_FINANCEIRA")),
      CMBMOEDAPAGO(nomeado(new QComboBox(this), "CMBMOEDAPAGO")),
      TXTCFMPAGO(nomeado(new QLineEdit(this), "TXTCFMPAGO")),
      CHKAJUSTE(nomeado(new QCheckBox(QStringLiteral("Ajustar Valor"), this), "CHKAJUSTE")),
      FRAAJUSTE(nomeado(new QGroupBox(this), "FRAAJUSTE")),
      TXTvJuros(nomeado(new QLineEdit(this), "TXTvJuros")),
      TXTvMulta(nomeado(new QLineEdit(this), "TXTvMulta")),
      TXTvOutros(nomeado(new QLineEdit(this), "TXTvOutros")),
      TXTvDesc(nomeado(new QLineEdit(this), "TXTvDesc")),
      TXTOBSERVACAO(nomeado(new QLineEdit(this), "TXTOBSERVACAO")),
      BTMARCAR(nomeado(new QPushButton(QStringLiteral("Adicionar"), this), "BTMARCAR")),
      BTDESMARCAR(nomeado(new QPushButton(QStringLiteral("Retirar"), this), "BTDESMARCAR")),
      BTCANCELASEL(nomeado(new QPushButton(QStringLiteral("Voltar"), this), "BTCANCELASEL")),
      FRADESPESA(nomeado(new QGroupBox(QStringLiteral("DUPLICATAS SELECIONADAS"), this), "FRADESPESA")),
      GRIDDUPLICATA(nomeado(new ui::Grade(this), "GRIDDUPLICATA")),
      LBLITENSEL_DESPESA(nomeado(new QLabel(this), "LBLITENSEL_DESPESA")),
      LBLVLTOTAL_DESPESA(nomeado(new QLabel(this), "LBLVLTOTAL_DESPESA")),
      FRARECEITA(nomeado(new QGroupBox(QStringLiteral("FATURAS SELECIONADAS"), this), "FRARECEITA")),
      GRIDFATURA(nomeado(new ui::Grade(this), "GRIDFATURA")),
      LBLITENSEL_RECEITA(nomeado(new QLabel(this), "LBLITENSEL_RECEITA")),
      LBLVLTOTAL_RECEITA(nomeado(new QLabel(this), "LBLVLTOTAL_RECEITA")),
      FRAPESQUISA(nomeado(new QGroupBox(QStringLiteral("Pesquisa Financeiro Dados Principais"), this), "FRAPESQUISA")),
      OPTNFFATURA(nomeado(new QRadioButton(QStringLiteral("Fatura"), this), "OPTNFFATURA")),
      OPTNFDUPLICATA(nomeado(new QRadioButton(QStringLiteral("Duplicata"), this), "OPTNFDUPLICATA")),
      TXTNR_DESPREC(nomeado(new QLineEdit(this), "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(nomeado(new QLineEdit(this), "TXTNR_DUPLFAT")),
      TXTvDuplFat(nomeado(new QLineEdit(this), "TXTvDuplFat")),
      MSKDT_EM(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_EM")),
      MSKDT_VENCTO(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_VENCTO")),
      CMBOPCAO_PESQUISA(nomeado(new QComboBox(this), "CMBOPCAO_PESQUISA")),
      LBLTEMPO(nomeado(new QLabel(this), "LBLTEMPO")),
      FRADATAS(nomeado(new QGroupBox(QStringLiteral("TEMPO"), this), "FRADATAS")),
      CMBFILTRO(nomeado(new QComboBox(this), "CMBFILTRO")),
      CMBDATA(nomeado(new QComboBox(this), "CMBDATA")),
      MSKDATA(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDATA")),
      MSKDATAINICIO(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDATAINICIO")),
      MSKDATAFIM(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDATAFIM")),
      FRARAZAOSOCIAL(nomeado(new QGroupBox(QStringLiteral("RAZÃO SOCIAL"), this), "FRARAZAOSOCIAL")),
      PAINEL(new partes::PainelParte(sessao, fonteParte(), partes::PainelParte::Exibicao::Alternada, this)),
      CMBTIPORAZAO(PAINEL->CMBTIPORAZAO),
      CMBRAZAOSOCIAL(PAINEL->CMBRAZAOSOCIAL),
      FRAMOSTRARRS(PAINEL->FRAMOSTRARRS),
      LBLRAZAOSOCIAL(PAINEL->LBLRAZAOSOCIAL),
      FRANOTAFISCAL_FATURA(nomeado(new QGroupBox(QStringLiteral("Nota Fiscal de Fatura"), this), "FRANOTAFISCAL_FATURA")),
      CMBMODELO_NFFATURA(nomeado(new QComboBox(this), "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(nomeado(new QLineEdit(this), "TXTNR_NFFAT")),
      MSKDT_NFFAT(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDT_NFFAT")),
      CMBEMPRESA(nomeado(new QComboBox(this), "CMBEMPRESA")),
      CHKPAGO(nomeado(new QCheckBox(QStringLiteral("Pagas"), this), "CHKPAGO")),
      CHKPENDENTE(nomeado(new QCheckBox(QStringLiteral("A Pagar"), this), "CHKPENDENTE")),
      CMBORDENAR(nomeado(new QComboBox(this), "CMBORDENAR")),
      CMBGRID(nomeado(new QComboBox(this), "CMBGRID")),
      FRACONTROLE(nomeado(new QGroupBox(this), "FRACONTROLE")),
      LBLMSELECAO(nomeado(new QLabel(this), "LBLMSELECAO")),
      TXTNUMERO(nomeado(new QLineEdit(this), "TXTNUMERO")),
      BTPESQUISAR(nomeado(new QPushButton(QStringLiteral("&Pesquisar"), this), "BTPESQUISAR")),
      BTLIMPA_PESQUISA(nomeado(new QPushButton(QStringLiteral("Limpar"), this), "BTLIMPA_PESQUISA")),
      FRARESULTADO(nomeado(new QGroupBox(QStringLiteral("RESULTADO"), this), "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(nomeado(new QLabel(this), "LBLITENSELECIONADOS")),
      LBLTOTAL(nomeado(new QLabel(this), "LBLTOTAL")),
      LBLPAGO(nomeado(new QLabel(this), "LBLPAGO")),
      LBLABERTO(nomeado(new QLabel(this), "LBLABERTO")),
      FRADADOS(nomeado(new QGroupBox(this), "FRADADOS")),
      LBLMDADOSTEXTO(nomeado(new QLabel(this), "LBLMDADOS")),
      FRAESTORNAR(nomeado(new QGroupBox(QStringLiteral("JUSTIFICATIVA"), this), "FRAESTORNAR")),
      CMBJUSTIFICATIVA(nomeado(new QComboBox(this), "CMBJUSTIFICATIVA")),
      TXTJUSTIFICATIVA(nomeado(new QLineEdit(this), "TXTJUSTIFICATIVA")),
      CHKESTORNO(nomeado(new QCheckBox(QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"), this), "CHKESTORNO")),
      LBLMSGESTORNO(nomeado(new QLabel(this), "LBLMSGESTORNO")),
      BTBAIXAR_DUPLICATA(nomeado(new QPushButton(QStringLiteral("Baixar Duplicata"), this), "BTBAIXAR_DUPLICATA")),
      BTBAIXAR_FATURA(nomeado(new QPushButton(QStringLiteral("Baixar Fatura"), this), "BTBAIXAR_FATURA")),
      BTCONCBCO(nomeado(new QPushButton(QStringLiteral("Conciliação Bancaria"), this), "BTCONCBCO")),
      BTRELATORIO(nomeado(new QPushButton(QStringLiteral("Relatorio Baixa Pgto"), this), "BTRELATORIO")),
      BtBoleto(nomeado(new QPushButton(QStringLiteral("Boleto"), this), "BtBoleto")),
      BTIMPORTAR(nomeado(new QPushButton(QStringLiteral("&Importar"), this), "BTIMPORTAR")),
      BtConcluir(nomeado(new QPushButton(QStringLiteral("Concluir"), this), "BtConcluir")),
      BTESTORNAR(nomeado(new QPushButton(QStringLiteral("Estornar"), this), "BTESTORNAR")),
      moedaPadrao_(moedaPadrao)
{
    setWindowTitle(QStringLiteral("CONCILIAÇÃO BANCARIA"));
    resize(1100, 720);
    LBLOUTROFORM = contexto;
    linhaAcao()->insertWidget(1, LBLAJUDA, 1);
    LBLAJUDA->setWordWrap(true);

    // Tab pages, in order.
    const QStringList abas{QStringLiteral("Baixa"),   QStringLiteral("Imp.Dados"), QStringLiteral("Conciliar "),
                           QStringLiteral("Detalhe"), QStringLiteral("Despesa"),   QStringLiteral("Receita"),
                           QStringLiteral("Pesquisa"), QStringLiteral("Resultado"), QStringLiteral("Informação")};
    std::vector<QVBoxLayout *> paginas;
    for (const QString &a : abas) {
        auto *p = new QWidget(TABGERAL);
        paginas.push_back(new QVBoxLayout(p));
        TABGERAL->addTab(p, a);
    }

    // 0 Baixa.
    auto *fb = new QGridLayout(FRABAIXA);
    fb->addWidget(rotulo(QStringLiteral("TIPO OPERAÇÃO"), this), 0, 0);
    fb->addWidget(CMBTIPO_OPCX, 0, 1);
    fb->addWidget(rotulo(QStringLiteral("TIPO BAIXA"), this), 0, 2);
    fb->addWidget(CMBTIPO_BAIXA, 0, 3);
    auto *fc = new QGridLayout(FRACONTA_MOVIMENTO);
    fc->addWidget(rotulo(QStringLiteral("TIPO DE CONTA"), this), 0, 0);
    fc->addWidget(CMBTIPO_CONTA, 0, 1, 1, 3);
    fc->addWidget(OPTCCATIVA, 1, 1);
    fc->addWidget(OPTCCENCERRADA, 1, 2);
    fc->addWidget(OPTCCTODAS, 1, 3);
    fc->addWidget(rotulo(QStringLiteral("CONTA"), this), 2, 0);
    fc->addWidget(CMBNOME_CONTA, 2, 1, 1, 3);
    // The account chosen, as the account screens show it: each caption over its value.
    auto *fcc = new QGridLayout(FRACONTA_MOVIMENTO_CORRENTE);
    const std::pair<const char *, QLabel *> faixaConta[] = {
        {"CONTA CORRENTE", LBLNOMECTA_CORRENTE}, {"AGENCIA", LBLAGENCIA}, {"BANCO", LBLFANTASIABCO}};
    int colunaConta = 0;
    for (const auto &[legenda, valor] : faixaConta) {
        fcc->addWidget(rotulo(QString::fromUtf8(legenda), this), 0, colunaConta);
        QFont f = valor->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        valor->setFont(f);
        valor->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
        valor->installEventFilter(this);
        fcc->addWidget(valor, 1, colunaConta);
        fcc->setColumnStretch(colunaConta++, 1);
    }
    paginas[Baixa]->addWidget(FRABAIXA);
    paginas[Baixa]->addWidget(FRACONTA_MOVIMENTO);
    paginas[Baixa]->addWidget(FRACONTA_MOVIMENTO_CORRENTE);
    paginas[Baixa]->addWidget(BtConfirmar, 0, Qt::AlignLeft);
    paginas[Baixa]->addStretch(1);
    OPTCCATIVA->setChecked(true);
    CMBTIPO_OPCX->setEnabled(false);
    CMBTIPO_BAIXA->setEnabled(false);

    // 1 Imp.Dados.
    auto *fa = new QGridLayout(FRAARQUIVO);
    fa->addWidget(rotulo(QStringLiteral("TIPO DE ARQUIVO"), this), 0, 0);
    fa->addWidget(CMBTIPODEARQUIVO, 0, 1);
    fa->addWidget(rotulo(QStringLiteral("ARQUIVO:"), this), 1, 0);
    TXTARQUIVO->setMaxLength(4096); // a file path, stored nowhere
    fa->addWidget(TXTARQUIVO, 1, 1);
    fa->addWidget(BTARQUIVO, 1, 2);
    fa->setColumnStretch(1, 1);
    paginas[ImpDados]->addWidget(FRAARQUIVO);
    paginas[ImpDados]->addStretch(1);

    // 2 Conciliar.
    auto *fq = new QGridLayout(FRACONSULTA);
    fq->addWidget(GRIDIMPORTA, 0, 0, 1, 6);
    fq->addWidget(rotulo(QStringLiteral("DEPOSITOS"), this), 1, 0);
    fq->addWidget(LBLTOTALDEPOSITO, 1, 1);
    fq->addWidget(rotulo(QStringLiteral("SAQUES"), this), 1, 2);
    fq->addWidget(LBLTOTALSAQUE, 1, 3);
    fq->addWidget(rotulo(QStringLiteral("VALOR"), this), 1, 4);
    fq->addWidget(LBLvVALOR, 1, 5);
    fq->addWidget(BTCANCELAR_IMP, 2, 0, 1, 2);
    fq->setRowStretch(0, 1);
    paginas[Conciliar]->addWidget(FRACONSULTA);

    // 3 Detalhe.
    auto *fd = new QGridLayout(FRADUPLIFAT);
    // The heading line is shown split, each caption over its value in the row below.
    LBLMDESPESARECEITA->hide();
    for (int c = 0; c < static_cast<int>(legendasTitulo_.size()); ++c) {
        legendasTitulo_[c] = rotulo(QString(), this);
        fd->addWidget(legendasTitulo_[c], 0, c);
    }
    fd->addWidget(LBLDT_DESPREC, 1, 0);
    fd->addWidget(LBLNR_DESPREC, 1, 1);
    fd->addWidget(LBLNR_DUPLFAT, 1, 2);
    fd->addWidget(LBLNR_PAR, 1, 3);
    fd->addWidget(LBLvOrig, 1, 4);
    fd->addWidget(rotulo(QStringLiteral("RAZÃO SOCIAL"), this), 2, 0);
    fd->addWidget(LBLRAZAO_SOCIAL, 2, 1, 1, 3);
    fd->addWidget(rotulo(QStringLiteral("VENCTO"), this), 2, 4);
    fd->addWidget(LBLDATAVENCTO, 2, 5);
    fd->addWidget(rotulo(QStringLiteral("DOCUMENTO"), this), 3, 0);
    fd->addWidget(LBLDOCUMENTO, 3, 1);
    fd->addWidget(rotulo(QStringLiteral("ACRESCIMO"), this), 3, 2);
    fd->addWidget(LBLvACRE, 3, 3);
    fd->addWidget(rotulo(QStringLiteral("DESCONTO"), this), 3, 4);
    fd->addWidget(LBLvDesc, 3, 5);
    fd->addWidget(rotulo(QStringLiteral("AJUSTE"), this), 4, 0);
    fd->addWidget(LBLvAjuste, 4, 1);
    fd->addWidget(rotulo(QStringLiteral("VALOR A PAGAR"), this), 4, 2);
    fd->addWidget(LBLvDUPLFAT, 4, 3);
    fd->addWidget(LBLMBAIXA, 4, 4);
    fd->addWidget(LBLFC_DT_HR_EM, 5, 0, 1, 4);
    fd->addWidget(LBLSTATUS, 5, 4, 1, 2);
    auto *ft = new QGridLayout(FRABAIXA_TITULO);
    ft->addWidget(rotulo(QStringLiteral("DATA DE PAGAMENTO"), this), 0, 0);
    ft->addWidget(MSKDT_PAGO, 0, 1);
    ft->addWidget(OPTBaixaDia, 0, 2);
    ft->addWidget(OPTBaixaAnt, 0, 3);
    ft->addWidget(OPTVENCTO, 0, 4);
    ft->addWidget(OPTOUTRADATA, 0, 5);
    ft->addWidget(rotulo(QStringLiteral("OPERAÇÃO FINANCEIRA"), this), 1, 0);
    ft->addWidget(CMBOPERACAO_FINANCEIRA, 1, 1, 1, 2);
    ft->addWidget(rotulo(QStringLiteral("MOEDA DE PAGAMENTO"), this), 1, 3);
    ft->addWidget(CMBMOEDAPAGO, 1, 4);
    ft->addWidget(TXTCFMPAGO, 1, 5);
    ft->addWidget(CHKAJUSTE, 2, 0);
    ft->addWidget(FRAAJUSTE, 2, 1, 1, 5);
    // Each adjustment box under its own caption, not under one heading line that
    // drifts away from the boxes as the frame widens.
    auto *fj = new QGridLayout(FRAAJUSTE);
    const std::pair<const char *, QLineEdit *> ajustes[] = {
        {"VL JUROS", TXTvJuros}, {"VL MULTA", TXTvMulta}, {"VlL OUTROS", TXTvOutros}, {"VL DESCONTO", TXTvDesc}};
    int colunaAjuste = 0;
    for (const auto &[legenda, caixa] : ajustes) {
        fj->addWidget(rotulo(QString::fromUtf8(legenda), this), 0, colunaAjuste);
        fj->addWidget(caixa, 1, colunaAjuste++);
    }
    ft->addWidget(rotulo(QStringLiteral("OBSERVAÇÃO .:"), this), 3, 0);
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
    OPTVENCTO->setChecked(true);
    TXTOBSERVACAO->setMaxLength(255);
    TXTCFMPAGO->setMaxLength(12);
    for (QLineEdit *e : {TXTvJuros, TXTvMulta, TXTvOutros, TXTvDesc, TXTvDuplFat}) {
        e->setMaxLength(16);
        new FiltroValor(e, u',');
    }
    new FiltroValor(TXTCFMPAGO, u'.');

    // 4 Despesa, 5 Receita.
    auto *fdp = new QGridLayout(FRADESPESA);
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
    fp->addWidget(OPTNFFATURA, 0, 0);
    fp->addWidget(OPTNFDUPLICATA, 0, 1);
    fp->addWidget(rotulo(QStringLiteral("NUMERO REC/DESP"), this), 1, 0);
    fp->addWidget(rotulo(QStringLiteral("NR TITULO"), this), 1, 1);
    fp->addWidget(rotulo(QStringLiteral("VALOR"), this), 1, 2);
    fp->addWidget(rotulo(QStringLiteral("EMISSÃO"), this), 1, 3);
    fp->addWidget(rotulo(QStringLiteral("VENCTO"), this), 1, 4);
    fp->addWidget(TXTNR_DESPREC, 2, 0);
    fp->addWidget(TXTNR_DUPLFAT, 2, 1);
    fp->addWidget(TXTvDuplFat, 2, 2);
    fp->addWidget(MSKDT_EM, 2, 3);
    fp->addWidget(MSKDT_VENCTO, 2, 4);
    fp->addWidget(rotulo(QStringLiteral("VENCIMENTO"), this), 3, 0);
    fp->addWidget(CMBOPCAO_PESQUISA, 3, 1);
    fp->addWidget(LBLTEMPO, 3, 2, 1, 3);
    // The captions keep their own width, so each stands beside its list; the lists
    // and the date boxes share what is left.
    auto *fdt = new QHBoxLayout(FRADATAS);
    for (const auto &[legenda, lista] : {std::pair{"Filtrar Por Data", CMBFILTRO}, std::pair{"Opcoes de Filtro ", CMBDATA}}) {
        QLabel *l = rotulo(QString::fromUtf8(legenda), this);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        fdt->addWidget(l);
        fdt->addWidget(lista);
    }
    fdt->addWidget(MSKDATA);
    fdt->addWidget(MSKDATAINICIO);
    fdt->addWidget(MSKDATAFIM);
    fp->addWidget(FRADATAS, 4, 0, 1, 5);
    auto *frs = new QHBoxLayout(FRARAZAOSOCIAL);
    PAINEL->definirTituloFilial(kTituloFilial);
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    PAINEL->FRARAZAO->setTitle(QString());
    LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    frs->addWidget(PAINEL, 1);
    fp->addWidget(FRARAZAOSOCIAL, 5, 0, 2, 5);
    auto *fnf = new QHBoxLayout(FRANOTAFISCAL_FATURA);
    fnf->addWidget(rotulo(QStringLiteral("MODELO"), this));
    fnf->addWidget(CMBMODELO_NFFATURA);
    fnf->addWidget(rotulo(QStringLiteral("NUMERO"), this));
    fnf->addWidget(TXTNR_NFFAT);
    fnf->addWidget(rotulo(QStringLiteral("DATA"), this));
    fnf->addWidget(MSKDT_NFFAT);
    fp->addWidget(FRANOTAFISCAL_FATURA, 7, 0, 1, 5);
    auto *fctl = new QHBoxLayout(FRACONTROLE);
    fctl->addWidget(LBLMSELECAO);
    fctl->addWidget(TXTNUMERO, 1);
    fp->addWidget(FRACONTROLE, 8, 0, 1, 5);
    fp->addWidget(rotulo(QStringLiteral("EMPRESA"), this), 9, 0);
    fp->addWidget(CMBEMPRESA, 9, 1, 1, 2);
    fp->addWidget(CHKPENDENTE, 9, 3);
    fp->addWidget(CHKPAGO, 9, 4);
    fp->addWidget(rotulo(QStringLiteral("Ordenar Por"), this), 10, 0);
    fp->addWidget(CMBORDENAR, 10, 1);
    fp->addWidget(rotulo(QStringLiteral("Grid"), this), 10, 2, Qt::AlignRight); // beside its list
    fp->addWidget(CMBGRID, 10, 3);
    fp->addWidget(BTLIMPA_PESQUISA, 10, 4);
    fp->addWidget(BTPESQUISAR, 11, 0);
    paginas[Pesquisa]->addWidget(FRAPESQUISA);
    paginas[Pesquisa]->addStretch(1);
    CHKPENDENTE->setChecked(true);
    OPTNFFATURA->setChecked(true);
    for (QLineEdit *e : {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTNR_NFFAT, TXTNUMERO}) {
        e->setMaxLength(9);
        ui::filtros::somenteDigitos(e);
    }

    // 7 Resultado.
    auto *fr = new QGridLayout(FRARESULTADO);
    fr->addWidget(GRIDDADOS, 0, 0, 1, 4);
    fr->addWidget(LBLITENSELECIONADOS, 1, 0);
    fr->addWidget(LBLTOTAL, 1, 1);
    fr->addWidget(LBLPAGO, 1, 2);
    fr->addWidget(LBLABERTO, 1, 3);
    paginas[Resultado]->addWidget(FRARESULTADO);

    // 8 Informação.
    auto *fdd = new QVBoxLayout(FRADADOS);
    fdd->addWidget(LBLMDADOSTEXTO);
    LBLMDADOSTEXTO->setStyleSheet(QStringLiteral("font-size: 16pt; font-weight: bold"));
    auto *fe = new QGridLayout(FRAESTORNAR);
    fe->addWidget(rotulo(QStringLiteral("MOTIVO"), this), 0, 0);
    fe->addWidget(CMBJUSTIFICATIVA, 0, 1);
    fe->addWidget(rotulo(QStringLiteral("JUSTIFICATIVA"), this), 1, 0);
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

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL, 1);
    auto *comandos = new QHBoxLayout;
    for (QPushButton *bt : {BTBAIXAR_FATURA, BTBAIXAR_DUPLICATA, BtBoleto, BTCONCBCO, BTRELATORIO, BTIMPORTAR,
                            BtConcluir, BTESTORNAR}) {
        bt->setAutoDefault(false);
        comandos->addWidget(bt);
    }
    comandos->addStretch(1);
    corpo->addLayout(comandos);
    for (Botao bt : {Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(bt);

    ui::filtros::maiusculas(TXTJUSTIFICATIVA);
    ui::filtros::maiusculas(TXTOBSERVACAO);

    // Commands.
    const auto guardado = [this](QPushButton *bt, int proc, const char *nome, void (FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::*f)()) {
        connect(bt, &QPushButton::clicked, this,
                [this, proc, nome, f] { guardar(proc, QString::fromLatin1(nome), [this, f] { (this->*f)(); }); });
    };
    connect(BTBAIXAR_FATURA, &QPushButton::clicked, this, [this] {
        guardar(proc::ABRIR_PROCESSO, QStringLiteral("BTBAIXAR_FATURA_Click"),
                [this] { abrirProcesso(QStringLiteral("BAIXAR FATURA")); });
    });
    connect(BTBAIXAR_DUPLICATA, &QPushButton::clicked, this, [this] {
        guardar(proc::ABRIR_PROCESSO, QStringLiteral("BTBAIXAR_DUPLICATA_Click "),
                [this] { abrirProcesso(QStringLiteral("BAIXAR DUPLICATA")); });
    });
    connect(BtBoleto, &QPushButton::clicked, this, [this] {
        guardar(proc::ABRIR_PROCESSO, QStringLiteral("BtBoleto_Click"),
                [this] { abrirProcesso(QStringLiteral("BAIXAR BOLETO")); });
    });
    connect(BTCONCBCO, &QPushButton::clicked, this, [this] {
        guardar(proc::ABRIR_PROCESSO, QStringLiteral("BTCONCBCO_Click"),
                [this] { abrirProcesso(QStringLiteral("CONCILIACAO")); });
    });
    connect(BTRELATORIO, &QPushButton::clicked, this, [this] {
        guardar(proc::ABRIR_PROCESSO, QStringLiteral("BTRELATORIO_Click"),
                [this] { abrirProcesso(QStringLiteral("RELATORIO")); });
    });
    connect(BtConfirmar, &QPushButton::clicked, this, [this] {
        guardar(proc::BtConfirmar_Click, QStringLiteral("BtConfirmar_Click"), [this] {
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
    guardado(BTESTORNAR, kEstornar, "BtConcluir_Click", &FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTESTORNAR_Click);
    guardado(BTLIMPA_PESQUISA, 524, "BTLIMPA_PESQUISA_Click",
             &FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTLIMPA_PESQUISA_Click);
    connect(BTCANCELASEL, &QPushButton::clicked, this, [this] {
        guardar(kCancelaSel, QStringLiteral("BTCANCELASEL_Click"), [this] { reiniciarEm(modo::VOLTARITEM); });
    });
    connect(BTCANCELAR_IMP, &QPushButton::clicked, this, [this] {
        guardar(proc::ITENS_IMPORTADOS, QStringLiteral("BTCANCELAR_IMP_Click  "), [this] {
            mostrarAba(Conciliar, false);
            mostrarAba(ImpDados, true);
            BtConcluir->setVisible(GRIDIMPORTA->linhasDados() > 0 && prc() != b::prc::Conciliacao);
            TABGERAL->setCurrentIndex(ImpDados);
        });
    });
    connect(BTARQUIVO, &QPushButton::clicked, this, [this] {
        // Through the navigator, so the choice is scripted in tests like any other modal screen.
        auto *escolha = new QFileDialog(this, QStringLiteral("ARQUIVO DO EXTRATO"));
        escolha->setAttribute(Qt::WA_DeleteOnClose);
        escolha->setObjectName(QStringLiteral("ESCOLHA_ARQUIVO"));
        escolha->setFileMode(QFileDialog::ExistingFile);
        escolha->setNameFilters({CMBTIPODEARQUIVO->currentText(), QStringLiteral("*")});
        connect(escolha, &QFileDialog::fileSelected, this, [this](const QString &caminho) {
            if (!caminho.isEmpty())
                TXTARQUIVO->setText(caminho);
        });
        ui::Navegador::atual().abrirModal(escolha);
    });
    connect(TXTARQUIVO, &QLineEdit::textChanged, this, [this](const QString &t) { BTIMPORTAR->setVisible(!t.isEmpty()); });
    connect(GRIDDADOS, &QTableWidget::cellClicked, this, [this](int r, int) {
        guardar(kGridClick, QStringLiteral("GRIDDADOS_Click"), [this, r] { GRIDDADOS_Click(r + 1); });
    });
    connect(GRIDIMPORTA, &QTableWidget::cellClicked, this, [this](int r, int) {
        guardar(kGridImporta, QStringLiteral("GRIDIMPORTA_Click"), [this, r] { GRIDIMPORTA_Click(r + 1); });
    });
    ui::filtros::enterExecuta(TXTNUMERO, [this] {
        guardar(QStringLiteral("F-0233-00015"), QStringLiteral("TXTNUMERO_KeyPress"), [this] { TXTNUMERO_Enter(); });
    });
    connect(CHKESTORNO, &QCheckBox::toggled, this, [this](bool marcado) {
        guardar(proc::ITENS_IMPORTADOS, QStringLiteral("CHKESTORNO_Click"),
                [this, marcado] { BTESTORNAR->setVisible(marcado); });
    });
    connect(CMBJUSTIFICATIVA, &QComboBox::activated, this, [this] {
        if (!CMBJUSTIFICATIVA->currentText().isEmpty())
            LBLCES = QString::number(db::OBTER_CODIGO(CMBJUSTIFICATIVA->currentText(), QStringLiteral("ZTR_ESTORNO"),
                                                      QStringLiteral("STATUS"), QStringLiteral("CES")));
    });
    connect(CHKAJUSTE, &QCheckBox::toggled, this, [this](bool marcado) {
        FRAAJUSTE->setVisible(marcado);
        if (!marcado) {
            TXTvMulta->clear();
            TXTvJuros->clear();
            TXTvDesc->clear();
        }
        MOSTRAR_VALOR();
    });
    for (QLineEdit *e : {TXTvJuros, TXTvMulta, TXTvOutros, TXTvDesc})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (!e->text().isEmpty())
                MOSTRAR_VALOR();
        });
    for (QRadioButton *o : {OPTBaixaDia, OPTBaixaAnt, OPTVENCTO})
        connect(o, &QRadioButton::clicked, this, [this] { aplicarDataPagamento(); });
    connect(CMBOPERACAO_FINANCEIRA, &QComboBox::activated, this, [this] {
        if (!CMBOPERACAO_FINANCEIRA->currentText().isEmpty())
            LBLOPFI = QString::number(db::OBTER_CODIGO(CMBOPERACAO_FINANCEIRA->currentText(), QStringLiteral("FINZTR_OPFI"),
                                                       QStringLiteral("OPERACAO_FINANCEIRA"), QStringLiteral("OPFI")));
    });
    connect(CMBMOEDAPAGO, &QComboBox::activated, this, [this] {
        if (!CMBMOEDAPAGO->currentText().isEmpty())
            LBLcMOPAGO = QString::number(db::OBTER_CODIGO(CMBMOEDAPAGO->currentText(), QStringLiteral("fin_moeda"),
                                                          QStringLiteral("MOEDA_ORIGINAL"), QStringLiteral("cMO")));
    });
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] { CMBTIPORAZAO_Click(); });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(proc::CMBRAZAOSOCIAL_Click, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); });
    });
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] { parteEscolhida(); });
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this] {
        guardar(proc::LBLRAZAOSOCIAL_Click, QStringLiteral("LBLRAZAOSOCIAL_Click"), [this] { LBLRAZAOSOCIAL_Click(); });
    });
    connect(CMBNOME_CONTA, &QComboBox::activated, this,
            [this] { guardar(QStringLiteral("F-0052-05091"), QStringLiteral("CmbCtaCorrente_Click"), [this] { CMBNOME_CONTA_Click(); }); });
    for (QRadioButton *o : {OPTCCATIVA, OPTCCENCERRADA, OPTCCTODAS})
        connect(o, &QRadioButton::clicked, this, [this] { CARREGAR_CONTACORRENTE(); });
    connect(CMBEMPRESA, &QComboBox::activated, this, [this] {
        const QString t = CMBEMPRESA->currentText();
        if (t == u"TODAS")
            LBLCE.clear();
        else if (!t.isEmpty())
            LBLCE = QString::number(db::OBTER_CODIGO(t, QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                     QStringLiteral("CRS")));
    });
    connect(CMBOPCAO_PESQUISA, &QComboBox::activated, this, [this] { CMBOPCAO_PESQUISA_Click(); });
    connect(CMBFILTRO, &QComboBox::activated, this, [this] { CMBFILTRO_Click(); });
    connect(CMBDATA, &QComboBox::activated, this, [this] { CMBDATA_Click(); });
    connect(CMBMODELO_NFFATURA, &QComboBox::activated, this, [this] { TXTNR_NFFAT->clear(); ATUALIZAR_PESQUISA(); });
    connect(OPTNFFATURA, &QRadioButton::clicked, this, [this] { LBLTIPO = QStringLiteral("CREDITO"); });
    connect(OPTNFDUPLICATA, &QRadioButton::clicked, this, [this] { LBLTIPO = QStringLiteral("DEBITO"); });
    const auto naoVazia = [this](QCheckBox *clicado, QCheckBox *outro, const QString &msg) {
        connect(clicado, &QCheckBox::clicked, this, [this, clicado, outro, msg] {
            if (!clicado->isChecked() && !outro->isChecked()) {
                ui::MSG(msg, QString(), this);
                clicado->setChecked(true);
            }
            ATUALIZAR_PESQUISA();
        });
    };
    naoVazia(CHKPAGO, CHKPENDENTE,
             QStringLiteral("Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para Desativar Esta Opção Ative a Opção A Pagar "));
    naoVazia(CHKPENDENTE, CHKPAGO,
             QStringLiteral("Una das Opçoes de Tipo de Pagamento deve estar Ativa-Para Desativar Esta Opção Ative a Opção Pagas"));
    for (QComboBox *c : {CMBSEL, CMBTIPORAZAO, CMBFILTRO, CMBDATA, CMBNOME_CONTA, CMBJUSTIFICATIVA, CMBMODELO_NFFATURA})
        c->setEditable(false);
}

FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::~FINANCEIRO_FRMBAIXA_CONCILIABANCARIA() = default;

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::mostrarAba(int aba, bool visivel)
{
    TABGERAL->setTabVisible(aba, visivel);
}

// ---- frame, processes and modes ----

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::abrirProcesso(const QString &contexto)
{
    LBLOUTROFORM = contexto;
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::loteConcluido()
{
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::LIMPAR_CAMPOS()
{
    CMBSEL->setCurrentIndex(-1);
    limparSelecao();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::limparSelecao()
{
    for (ui::Grade *g : {GRIDFATURA, GRIDDUPLICATA})
        g->limparDados();
    mQTDE_RECEITA = mQTDE_DESPESA = 0;
    for (QLabel *l : {LBLITENSEL_RECEITA, LBLVLTOTAL_RECEITA, LBLITENSEL_DESPESA, LBLVLTOTAL_DESPESA})
        l->clear();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::IDENTIFICAR_FORMULARIO()
{
    struct Processo {
        const char16_t *contexto;
        qint32 prc;
        const char16_t *titulo;
        const char16_t *tipo;
    };
    static constexpr Processo processos[] = {
        {u"CTRLE DE BAIXA", b::prc::Controle, u"CTRLE BAIXA RECEITAS E DESPESAS", nullptr},
        {u"CONCILIACAO", b::prc::Conciliacao, u"CONCILIAÇÃO BANCARIA", nullptr},
        {u"BAIXAR FATURA", b::prc::Fatura, u"BAIXAR FATURA", u"CREDITO"},
        {u"BAIXAR DUPLICATA", b::prc::Duplicata, u"BAIXAR DUPLICATA", u"DEBITO"},
        {u"BAIXAR BOLETO", b::prc::Boleto, u"BAIXAR/PAGAR BOLETO BANCARIO", u"DEBITO"},
    };
    PRC = b::prc::Manutencao;
    LBLMDADOS = QStringLiteral("CMER-BAIXA CONTA CORRENTE");
    for (const Processo &p : processos)
        if (LBLOUTROFORM == QStringView(p.contexto)) {
            PRC = p.prc;
            LBLMDADOS = QString::fromUtf16(p.titulo);
            if (p.tipo)
                LBLTIPO = QString::fromUtf16(p.tipo);
            break;
        }
    LBLMDADOSTEXTO->setText(LBLMDADOS);
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(prc());
    CMBSEL->clear();
    const db::ComAviso<QStringList> passos = prc() == b::prc::Manutencao
        ? db::listaComboDocCmer(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), LBLOUTROFORM,
                                QStringLiteral("PRC"), QString::number(prc()))
        : db::listaComboDoc(QStringLiteral("arventis_doc_pse_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"),
                            QString::number(prc()));
    CMBSEL->addItems(ui::receber(passos, this));
    CMBSEL->setCurrentIndex(-1);
    PSE.reset();
    // Every start of a process is a new batch, with an empty selection.
    LBLnLOG = db::ABRIR_LOG_FORMULARIO(prc(), sessao());
}

QString FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::modoDoPasso(qint32 pse)
{
    switch (prc()) {
    case b::prc::Fatura:
    case b::prc::Duplicata: return modo::SELECIONAR.toString();
    case b::prc::Controle: return (pse == b::pse::ImportarExtrato ? modo::IMPORTAR : modo::INFORMAR).toString();
    case b::prc::Conciliacao: return modo::IMPORTAR.toString();
    default: return modo::INFORMAR.toString();
    }
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CARREGAR_COMBO()
{
    const auto preencher = [](QComboBox *c, const QStringList &itens, const QString &texto) {
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(c->findText(texto));
    };
    if (LBLPROCESSO == modo::SELECIONAR) {
        ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPO_CONTA, QStringLiteral("fin_conta_idtipo"), QStringLiteral("TIPO_CONTA"),
                                         QStringLiteral("SEL"), QStringLiteral("B"));
        CMBTIPO_CONTA->setCurrentIndex(CMBTIPO_CONTA->findText(QStringLiteral("CONTA CORRENTE")));
        CARREGAR_CONTACORRENTE();
    } else if (LBLPROCESSO == modo::SEL) {
        CMBJUSTIFICATIVA->clear();
        if (PSE)
            ui::PREENCHER_COMBO_FILTRO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"),
                                       QStringLiteral("PSE"), QString::number(*PSE));
    } else if (LBLPROCESSO == modo::INFORMAR) {
        ui::PREENCHER_COMBO(CMBMODELO_NFFATURA, QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                            QStringLiteral("MODELO_NFFATURA"));
        CMBTIPORAZAO->clear();
        CMBRAZAOSOCIAL->clear();
        if (prc() == b::prc::Boleto || prc() == b::prc::Duplicata)
            ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                             QStringLiteral("P_LD"), QStringLiteral("S"));
        else if (prc() == b::prc::Fatura) {
            ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBTIPORAZAO, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"),
                                             QStringLiteral("P_LR"), QStringLiteral("S"));
            CMBTIPORAZAO->setCurrentIndex(CMBTIPORAZAO->findText(QStringLiteral("CLIENTE")));
            CMBTIPORAZAO_Click();
        }
        ui::PREENCHER_COMBO_TODAS(CMBEMPRESA, QStringLiteral("SIS_RS_EMPRESA"), QStringLiteral("RAZAO_SOCIAL"));
        LBLCE.clear();
        const QString primeiro = LBLTIPO == u"DEBITO" ? QStringLiteral("Nr Duplicata") : QStringLiteral("Nr Fatura");
        preencher(CMBORDENAR,
                  {primeiro, QStringLiteral("Razão Social"), QStringLiteral("Nr da NF Fatura"),
                   QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencto")},
                  QStringLiteral("Data de Vencto"));
        preencher(CMBGRID, {QStringLiteral("NORMAL")}, QStringLiteral("NORMAL"));
        preencher(CMBOPCAO_PESQUISA,
                  {QStringLiteral("TUDO"), QStringLiteral("VENCENDO"), QStringLiteral("VENCENDO + VENCIDAS"),
                   QStringLiteral("VENCENDO + A VENCER"), QStringLiteral("A VENCER"), QStringLiteral("VENCIDAS"),
                   QStringLiteral("DCC")},
                  QStringLiteral("TUDO"));
    } else if (LBLPROCESSO == modo::IMPORTAR) {
        preencher(CMBTIPODEARQUIVO, {QStringLiteral("*.TXT"), QStringLiteral("*.XLS"), QStringLiteral("*.OCX")},
                  QStringLiteral("*.TXT"));
    } else if (LBLPROCESSO == modo::SELDETALHE) {
        ui::PREENCHER_COMBO(CMBMOEDAPAGO, QStringLiteral("fin_moeda"), QStringLiteral("MOEDA_ORIGINAL"));
        CMBMOEDAPAGO->setCurrentIndex(CMBMOEDAPAGO->findText(moedaPadrao_));
        LBLcMOPAGO = QStringLiteral("1");
        TXTCFMPAGO->setText(QStringLiteral("1,00"));
        ui::PREENCHER_COMBO(CMBOPERACAO_FINANCEIRA, QStringLiteral("FINZTR_OPFI"), QStringLiteral("OPERACAO_FINANCEIRA"));
        CMBOPERACAO_FINANCEIRA->setEnabled(true);
        if (prc() == b::prc::Fatura) {
            LBLOPFI = QStringLiteral("10");
            CMBOPERACAO_FINANCEIRA->setCurrentIndex(CMBOPERACAO_FINANCEIRA->findText(QStringLiteral("CREDITO C.CORRENTE")));
            CMBOPERACAO_FINANCEIRA->setEnabled(false);
        } else if (prc() == b::prc::Boleto) {
            LBLOPFI = QStringLiteral("3");
            CMBOPERACAO_FINANCEIRA->setCurrentIndex(CMBOPERACAO_FINANCEIRA->findText(QStringLiteral("BOLETO BANCARIO")));
            CMBOPERACAO_FINANCEIRA->setEnabled(false);
        }
    }
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MOSTRAR_BOTOES()
{
    for (QPushButton *bt : {BTIMPORTAR, BTBAIXAR_DUPLICATA, BTBAIXAR_FATURA, BtConcluir, BTCONCBCO, BTRELATORIO,
                            BTPESQUISAR, BtBoleto, BtConfirmar, BTESTORNAR})
        bt->hide();
    botao(Botao::BtCancelar)->hide();
    botao(Botao::BTSAIR)->show();
    botao(Botao::BTAJUDA)->show();
    if (LBLPROCESSO == modo::INICIAR) {
        if (prc() == b::prc::Controle)
            for (QPushButton *bt : {BTBAIXAR_DUPLICATA, BTBAIXAR_FATURA, BTCONCBCO, BTRELATORIO, BtBoleto})
                bt->show();
        return;
    }
    botao(Botao::BtCancelar)->show();
    static const QStringList selecao{modo::AD_ITEM.toString(), modo::VOLTARITEM.toString(), modo::RETBAIXA.toString(),
                                     modo::RETBOLETO.toString()};
    if (selecao.contains(LBLPROCESSO)
        && ((LBLTIPO == u"CREDITO" && mQTDE_RECEITA > 0) || (LBLTIPO == u"DEBITO" && mQTDE_DESPESA > 0)))
        BtConcluir->show();
    if (LBLPROCESSO == modo::INFORMAR)
        BTPESQUISAR->show();
    if (LBLPROCESSO == modo::SEL)
        BTESTORNAR->setVisible(CHKESTORNO->isChecked());
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MOSTRAR_OBJETOS()
{
    MOSTRAR_BOTOES();
    for (int aba = 0; aba < TABGERAL->count(); ++aba)
        mostrarAba(aba, false);
    for (QWidget *w : std::initializer_list<QWidget *>{FRAMOSTRARRS, FRACONTROLE, FRANOTAFISCAL_FATURA, FRAESTORNAR,
                                                       FRACONTA_MOVIMENTO_CORRENTE, FRAAJUSTE, BTMARCAR, BTDESMARCAR})
        w->hide();
    FRARAZAOSOCIAL->show();
    PAINEL->FRARAZAO->show();
    FRACONTA_MOVIMENTO->show();
    TABGERAL->setTabText(Informacao, QStringLiteral("Informação"));
    const bool boleto = prc() == b::prc::Boleto;
    const auto abaBaixaDoBoleto = [this, boleto] {
        if (!boleto)
            return;
        mostrarAba(Baixa, true);
        FRABAIXA->setEnabled(false);
        FRACONTA_MOVIMENTO->hide();
    };
    const auto pesquisa = [this] {
        mostrarAba(Pesquisa, true);
        if (prc() == b::prc::Manutencao)
            FRACONTROLE->show();
        else
            FRANOTAFISCAL_FATURA->show();
        OPTNFFATURA->hide();
        OPTNFDUPLICATA->hide();
        if (!LBLRAZAOSOCIAL->text().isEmpty())
            PAINEL->mostrarEscolhida();
    };
    int frente = -1;
    const QString &m = LBLPROCESSO;
    if (m == modo::INICIAR) {
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES DE CONCILIAÇÃO BANCARIA E SIGA A TELA DE AJUDA"));
        CMBSEL->setEnabled(true);
        mostrarAba(Informacao, true);
        frente = Informacao;
    } else if (m == modo::SELECIONAR) {
        LBLAJUDA->setText(QStringLiteral("Selecione as Opçoes de Pesquisa"));
        mostrarAba(Baixa, true);
        FRABAIXA->setEnabled(true);
        LBLNR_OPCX = QStringLiteral("Novo");
        LBLFC_DT_HR_EM->setText(sessao().usuario + QStringLiteral(" - ") + texto::FORMATAR_DATA(sessao().data)
                                + QStringLiteral(" - ") + db::horaBanco());
        CMBTIPO_OPCX->clear();
        CMBTIPO_OPCX->addItem(QStringLiteral("CTRL DE BAIXA"));
        CMBTIPO_BAIXA->clear();
        CMBTIPO_BAIXA->addItem(prc() == b::prc::Fatura ? QStringLiteral("RECEITA") : QStringLiteral("DESPESA"));
        if (!LBLcCTA.isEmpty()) {
            FRACONTA_MOVIMENTO->hide();
            FRACONTA_MOVIMENTO_CORRENTE->show();
            BtConfirmar->show();
        }
        frente = Baixa;
    } else if (m == modo::INFORMAR) {
        LBLAJUDA->setText(QStringLiteral("Selecione as Opçoes de Pesquisa"));
        abaBaixaDoBoleto();
        if (!LBLcCTA.isEmpty() && prc() != b::prc::Boleto) {
            mostrarAba(Baixa, true);
            FRABAIXA->setEnabled(false);
            FRACONTA_MOVIMENTO->hide();
            FRACONTA_MOVIMENTO_CORRENTE->show();
        }
        pesquisa();
        if (prc() == b::prc::Fatura)
            LBLTIPO = QStringLiteral("CREDITO");
        else if (prc() == b::prc::Duplicata || prc() == b::prc::Boleto)
            LBLTIPO = QStringLiteral("DEBITO");
        else if (prc() == b::prc::Controle) {
            OPTNFFATURA->show();
            OPTNFDUPLICATA->show();
            if (LBLTIPO.isEmpty())
                LBLTIPO = QStringLiteral("CREDITO");
        }
        if (prc() == b::prc::Manutencao) {
            if (PSE == b::pse::EstornoFatura)
                LBLMSELECAO->setText(QStringLiteral("NR FATURA"));
            else if (PSE == b::pse::EstornoDuplicata || PSE == b::pse::EstornoBoleto)
                LBLMSELECAO->setText(QStringLiteral("NR DUPLICATA"));
            else if (PSE == b::pse::PorBaixa)
                LBLMSELECAO->setText(QStringLiteral("nBaixa"));
            BTPESQUISAR->hide();
            FRAPESQUISA->setEnabled(true);
        }
        CMBOPCAO_PESQUISA->setCurrentIndex(CMBOPCAO_PESQUISA->findText(QStringLiteral("TUDO")));
        CMBOPCAO_PESQUISA_Click();
        frente = Pesquisa;
    } else if (m == modo::IMPORTAR) {
        LBLAJUDA->setText(QStringLiteral("Selecione o Arquivo Para Importar os Dados Para Realizar a Conciliacao Bancaria"));
        mostrarAba(ImpDados, true);
        BTIMPORTAR->setVisible(!TXTARQUIVO->text().isEmpty());
        frente = ImpDados;
    } else if (m == modo::SEL) {
        LBLAJUDA->setText(QStringLiteral("Selecione as Opçoes de Pesquisa"));
        mostrarAba(Detalhe, true);
        FRABAIXA_TITULO->setEnabled(false);
        TABGERAL->setTabText(Informacao, QStringLiteral("Estornar"));
        mostrarAba(Informacao, true);
        FRAESTORNAR->setVisible(PSE != b::pse::PorBaixa);
        frente = Detalhe;
    } else if (m == modo::SELDETALHE) {
        LBLAJUDA->setText(QStringLiteral("Confira os Dados Selecionados na Tela .Se Estiver Correto Adicione para Pagamento"));
        abaBaixaDoBoleto();
        mostrarAba(Detalhe, true);
        FRABAIXA_TITULO->setEnabled(true);
        BTCANCELASEL->show();
        BTDESMARCAR->setVisible(!LBLVALOR.isEmpty());
        BTMARCAR->setVisible(LBLVALOR.isEmpty());
        FRAAJUSTE->setVisible(CHKAJUSTE->isChecked());
        frente = Detalhe;
    } else if (m == modo::AD_ITEM || m == modo::VOLTARITEM || m == modo::RETBAIXA || m == modo::RETBOLETO) {
        const QString ajuda = QStringLiteral("Selecione os Items Em Vermelho para Adicionar ao Pagamento ,Se desejar "
                                             "Retirar algum Item Selecionado ,Selecioe novamente e tecle Retirar");
        LBLAJUDA->setText(ajuda);
        abaBaixaDoBoleto();
        pesquisa();
        if (prc() != b::prc::Fatura && mQTDE_DESPESA > 0)
            mostrarAba(Despesa, true);
        if (prc() != b::prc::Duplicata && prc() != b::prc::Boleto && mQTDE_RECEITA > 0)
            mostrarAba(Receita, true);
        mostrarAba(Resultado, true);
        // The open-title list shows what was just marked or taken out (green, or red
        // again) with its payment, so a row picked again offers "Retirar" or "Marcar" rightly.
        if (m == modo::VOLTARITEM && prc() != b::prc::Manutencao) {
            CARREGAR_GRIDPDCIA();
        } else if ((m == modo::AD_ITEM || m == modo::RETBAIXA) && prc() != b::prc::Manutencao && mQTDE_PESQUISA > 0) {
            recarregarTitulosAbertos();
            LBLAJUDA->setText(ajuda);
        }
        frente = mQTDE_PESQUISA > 1 ? Resultado : Pesquisa;
    }
    if (frente >= 0)
        TABGERAL->setCurrentIndex(frente);
    // The bank-slip batch picks its one step by itself.
    if (m == modo::INICIAR && prc() == b::prc::Boleto) {
        const QString passo = db::OBTER_SEL_PROCESSO(b::pse::VariosBoletos);
        CMBSEL->setCurrentIndex(CMBSEL->findText(passo));
        PSE = b::pse::VariosBoletos;
        reiniciarEm(modo::INFORMAR);
    }
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CONSISTE()
{
    const QString &m = LBLPROCESSO;
    const auto obrigatorio = [this](QWidget *c, const QString &legenda) {
        ui::MSG(QStringLiteral("Informação Obrigatoria Ausente !! ") + legenda
                    + QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"), this);
        return ui::Inconsistencia::jaMostrada(c);
    };
    if (m == modo::SEL) {
        if (TXTNUMERO->text().isEmpty())
            return ui::Inconsistencia::jaMostrada(TXTNUMERO);
        const auto nr = numero(TXTNUMERO->text());
        if (LBLMSELECAO->text() == u"NR DUPLICATA" || LBLMSELECAO->text() == u"NR FATURA") {
            const bool duplicata = LBLMSELECAO->text() == u"NR DUPLICATA";
            LBLTIPO = duplicata ? QStringLiteral("DEBITO") : QStringLiteral("CREDITO");
            (duplicata ? LBLNR_DUPLICATA : LBLNR_FATURA) = TXTNUMERO->text();
            if (!ui::aceitar(b::CONSISTIR_STATUS_LANCAMENTO(PSE.value_or(0), b::ladoDoTipo(LBLTIPO), nr.value_or(0)), this))
                return ui::Inconsistencia::jaMostrada(TXTNUMERO);
        }
    } else if (m == modo::SELECIONAR) {
        if (CMBNOME_CONTA->currentText().isEmpty() || LBLcCTA.isEmpty())
            return obrigatorio(CMBNOME_CONTA, QStringLiteral("Conta Corrente"));
    } else if (m == modo::ESTORNAR) {
        if (CMBJUSTIFICATIVA->currentText().isEmpty() || LBLCES.isEmpty())
            return obrigatorio(CMBJUSTIFICATIVA, QStringLiteral("Motivo do Estorno"));
        if (TXTJUSTIFICATIVA->text().trimmed().isEmpty())
            return obrigatorio(TXTJUSTIFICATIVA, QStringLiteral("Justificativa do Estorno"));
    } else if (m == modo::ADBAIXA || m == modo::ADBOLETO) {
        if (MSKDT_PAGO->vazia() || !texto::lerDataBrasil(MSKDT_PAGO->text()))
            return obrigatorio(MSKDT_PAGO, QStringLiteral("Data de Pagamento"));
        if (CMBOPERACAO_FINANCEIRA->currentText().isEmpty() || LBLOPFI.isEmpty())
            return obrigatorio(CMBOPERACAO_FINANCEIRA, QStringLiteral("Operação Financeira"));
        if (CMBMOEDAPAGO->currentText().isEmpty() || LBLcMOPAGO.isEmpty())
            return obrigatorio(CMBMOEDAPAGO, QStringLiteral("Moeda de Pagamento"));
        // The rate is a number with one decimal separator.
        if (!TXTCFMPAGO->text().isEmpty()
            && !texto::Taxa::doBrasil(QString(TXTCFMPAGO->text()).replace(u'.', u',')))
            return ui::Inconsistencia{QStringLiteral("A COTAÇÃO INFORMADA NÃO E VALIDA ,POR FAVOR VERIFIQUE A COTAÇÃO DIGITADA"),
                                      TXTCFMPAGO, QString()};
        if (CHKAJUSTE->isChecked()) {
            if (TXTvMulta->text().isEmpty())
                return obrigatorio(TXTvMulta, QStringLiteral("Valor da Multa"));
            if (TXTvJuros->text().isEmpty())
                return obrigatorio(TXTvJuros, QStringLiteral("Valor do Juros"));
            if (TXTvDesc->text().isEmpty())
                return obrigatorio(TXTvDesc, QStringLiteral("Valor de desconto"));
        }
    } else if (m == modo::SELDETALHE) {
        if (prc() == b::prc::Fatura && QStringList{QStringLiteral("2"), QStringLiteral("7"), QStringLiteral("9"), QStringLiteral("14")}.contains(LBLOPFI))
            return ui::Inconsistencia{
                QStringLiteral("Esta Operação Financeira Não E Permitido Utilizar Este Processo Para a Baixa da Conta "
                               "Corrente ,Por Favor Verifique a Operação Financeira e Utlilize o Processo Correto"),
                nullptr, QString()};
    } else if (m == modo::IMPORTAR) {
        if (TXTARQUIVO->text().trimmed().isEmpty())
            return ui::Inconsistencia{b::textoArquivoAusente(), TXTARQUIVO, QStringLiteral("ATENÇÃO")};
    }
    return std::nullopt;
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTSAIR_Click()
{
    db::FECHAR_LOG_FORMULARIO(QStringLiteral("FORMULARIO_PSE"), sessao().CUS);
    db::FECHAR_LOG_FORMULARIO(QStringLiteral("FORMULARIO"), sessao().CUS);
    b::descartarLote(LBLnLOG);
    ui::Tela::BTSAIR_Click();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTAJUDA_Click()
{
    ui::MSG(LBLMDADOS + QStringLiteral(": ") + LBLAJUDA->text(), QString(), this);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("MNU_BAIXA"));
    QAction *estornar = menu.addAction(QStringLiteral("ESTORNAR PROCESSOS"));
    estornar->setObjectName(QStringLiteral("MNU_ESTORNAR"));
    if (menu.exec(e->globalPos()) == estornar)
        guardar(QStringLiteral("F-0063-05004"), QStringLiteral("TxtvDesc_KeyPress "), [this] { MNU_ESTORNAR_Click(); });
}

bool FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonDblClick
        && (alvo == LBLNOMECTA_CORRENTE || alvo == LBLAGENCIA || alvo == LBLFANTASIABCO)) {
        // Back to the account chooser, with no account chosen.
        FRACONTA_MOVIMENTO_CORRENTE->hide();
        FRACONTA_MOVIMENTO->show();
        CMBNOME_CONTA->setCurrentIndex(-1);
        LBLcCTA.clear();
        return true;
    }
    return ui::Tela::eventFilter(alvo, e);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MNU_ESTORNAR_Click()
{
    abrirProcesso(QStringLiteral("ESTORNAR"));
}

// ---- account ----

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CARREGAR_CONTACORRENTE()
{
    if (OPTCCATIVA->isChecked())
        ui::PREENCHER_COMBO_CONTA(CMBNOME_CONTA);
    else if (OPTCCENCERRADA->isChecked())
        ui::PREENCHER_COMBO_CONTA_ENCERRADA(CMBNOME_CONTA);
    else
        ui::PREENCHER_COMBO_CONTA_TODAS(CMBNOME_CONTA);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBNOME_CONTA_Click()
{
    if (CMBNOME_CONTA->currentText().isEmpty())
        return;
    LBLcCTA = QString::number(db::OBTER_CODIGO(CMBNOME_CONTA->currentText(), QStringLiteral("fin_conta"),
                                               QStringLiteral("NOME_CONTA"), QStringLiteral("cCTA")));
    // The name with its check digit, the branch and the bank, as the posting screen reads them.
    const std::optional<ContaExibida> conta = contaExibida(LBLcCTA.toInt());
    LBLNOMECTA_CORRENTE->setText(conta ? conta->nomeConta : CMBNOME_CONTA->currentText());
    LBLAGENCIA->setText(conta ? conta->agencia : QString());
    LBLFANTASIABCO->setText(conta ? conta->banco : QString());
    FRACONTA_MOVIMENTO->hide();
    FRACONTA_MOVIMENTO_CORRENTE->show();
    BtConfirmar->show();
}

// ---- search ----

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::ATUALIZAR_PESQUISA()
{
    if (LBLPROCESSO == modo::INFORMAR || LBLPROCESSO == modo::AD_ITEM || LBLPROCESSO == modo::VOLTARITEM ||
        LBLPROCESSO == modo::RETBAIXA || LBLPROCESSO == modo::RETBOLETO)
        BTPESQUISAR->setVisible(prc() != b::prc::Manutencao);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBTIPORAZAO_Click()
{
    if (CMBTIPORAZAO->currentText().isEmpty())
        return;
    PAINEL->CMBTIPORAZAO_Click();
    LBLIDtRS = PAINEL->parte.IDtRS;
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBRAZAOSOCIAL_Click()
{
    // A head office opens the branch picker: the head office alone, one branch or the group.
    PAINEL->CMBRAZAOSOCIAL_Click();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::parteEscolhida()
{
    const partes::ParteEscolhida &p = PAINEL->parte;
    LBLCRS = p.CRS;
    LBLIDtRS = p.IDtRS;
    LBLCMZ = p.CMZ;
    LBLTIPOCST_RS = p.tipoEscolha;
    botao(Botao::BtCancelar)->show();
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::LBLRAZAOSOCIAL_Click()
{
    // No party: the lists come back empty of a choice, and no scope of an earlier
    // head office stays for the next party.
    PAINEL->limpar();
    CMBTIPORAZAO->setCurrentIndex(-1);
    PAINEL->FRARAZAO->show();
    FRAMOSTRARRS->hide();
    LBLCRS.clear();
    LBLIDtRS.clear();
    LBLCMZ.clear();
    LBLTIPOCST_RS.clear();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBOPCAO_PESQUISA_Click()
{
    const QString t = CMBOPCAO_PESQUISA->currentText();
    if (t.isEmpty())
        return;
    FRADATAS->hide();
    LBLTEMPO->clear();
    if (t == u"TUDO") {
        FRADATAS->show();
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto"), QStringLiteral("Data Pagto")});
        CMBFILTRO->setCurrentIndex(1);
        CMBFILTRO_Click();
    } else {
        LBLTEMPO->setText(t);
        QFont f = LBLTEMPO->font();
        f.setPointSize(t.size() < 10 ? 38 : 20);
        LBLTEMPO->setFont(f);
    }
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBFILTRO_Click()
{
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDATA, MSKDATAINICIO, MSKDATAFIM})
        w->hide();
    CMBDATA->clear();
    CMBDATA->addItems({QStringLiteral("ANO"), QStringLiteral("DIA/MES/ANO"), QStringLiteral("DIA/MES"),
                       QStringLiteral("DIA/ANO"), QStringLiteral("MES/ANO"), QStringLiteral("PERIODO")});
    CMBDATA->setCurrentIndex(-1);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CMBDATA_Click()
{
    for (QWidget *w : std::initializer_list<QWidget *>{MSKDATA, MSKDATAINICIO, MSKDATAFIM})
        w->hide();
    const QString k = CMBDATA->currentText();
    if (k == u"PERIODO") {
        MSKDATAINICIO->setMascara(ui::mascara::DATA);
        MSKDATAFIM->setMascara(ui::mascara::DATA);
        MSKDATAINICIO->show();
        MSKDATAFIM->show();
        MSKDATAINICIO->setFocus();
    } else if (!k.isEmpty()) {
        MSKDATA->setMascara(k == u"ANO" ? QStringView(u"____")
                            : k == u"DIA/MES" ? QStringView(u"__/__")
                            : k == u"DIA/MES/ANO" ? ui::mascara::DATA
                                                  : ui::mascara::MES_ANO);
        MSKDATA->show();
        MSKDATA->setFocus();
    }
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTLIMPA_PESQUISA_Click()
{
    LBLRAZAOSOCIAL_Click();
    CMBMODELO_NFFATURA->setCurrentIndex(-1);
    TXTNR_NFFAT->clear();
    MSKDT_NFFAT->clear();
    CMBOPCAO_PESQUISA->setCurrentIndex(CMBOPCAO_PESQUISA->findText(QStringLiteral("TUDO")));
    CMBOPCAO_PESQUISA_Click();
    for (QLineEdit *e : {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat})
        e->clear();
    MSKDT_EM->clear();
    MSKDT_VENCTO->clear();
    CMBEMPRESA->setCurrentIndex(-1);
    LBLCE.clear();
}

static b::FiltroTitulos filtroDaTela(const FINANCEIRO_FRMBAIXA_CONCILIABANCARIA &t)
{
    b::FiltroTitulos f;
    f.lado = b::ladoDoTipo(t.LBLTIPO);
    f.soBoletos = t.PRC.value_or(0) == b::prc::Boleto;
    f.janela = t.CMBOPCAO_PESQUISA->currentText();
    f.colunaData = t.CMBFILTRO->currentText();
    f.tipoData = t.CMBDATA->currentText();
    f.data = t.MSKDATA->text();
    f.dataInicio = t.MSKDATAINICIO->text();
    f.dataFim = t.MSKDATAFIM->text();
    if (!t.CMBTIPORAZAO->currentText().isEmpty())
        f.IDtRS = numero(t.LBLIDtRS);
    if (!t.LBLRAZAOSOCIAL->text().isEmpty()) {
        f.CRS = numero(t.LBLCRS);
        // The group of a head office is its CMZ; a head office without one heads a
        // group under its own code.
        f.grupo = t.LBLTIPOCST_RS == u"MATRIZ + FILIAL";
        f.CMZ = numero(t.LBLCMZ.isEmpty() ? t.LBLCRS : t.LBLCMZ);
    }
    f.nrNFFat = t.TXTNR_NFFAT->text();
    f.dtNFFat = t.MSKDT_NFFAT->text();
    if (!t.CMBMODELO_NFFATURA->currentText().isEmpty()) {
        const qint32 m = db::OBTER_CODIGO(t.CMBMODELO_NFFATURA->currentText(), QStringLiteral("fiscalztr_modelodocfiscal_fatura"),
                                          QStringLiteral("MODELO_NFFATURA"), QStringLiteral("mDFat"));
        f.mDFat = m;
    }
    f.nrLancamento = t.TXTNR_DESPREC->text();
    f.nrTitulo = t.TXTNR_DUPLFAT->text();
    f.valor = t.TXTvDuplFat->text();
    f.dtEmissao = t.MSKDT_EM->text();
    f.dtVencimento = t.MSKDT_VENCTO->text();
    if (!t.CMBEMPRESA->currentText().isEmpty() && !t.LBLCE.isEmpty())
        f.CE = numero(t.LBLCE);
    f.ordem = t.CMBORDENAR->currentText();
    return f;
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTPESQUISAR_Click()
{
    if (consistir())
        CARREGAR_GRIDPDCIA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::recarregarTitulosAbertos()
{
    // The user goes on down the list from where he was; no row stays selected, so
    // every colour shows.
    const int rolagem = GRIDDADOS->verticalScrollBar()->value();
    CARREGAR_GRIDPDCIA();
    GRIDDADOS->clearSelection();
    GRIDDADOS->verticalScrollBar()->setValue(rolagem);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::CARREGAR_GRIDPDCIA()
{
    guardar(kCarregarPdcia, QStringLiteral("CARREGAR_GRIDPDCIA "), [this] {
        CMBGRID->setCurrentIndex(CMBGRID->findText(QStringLiteral("NORMAL")));
        ui::MONTAR_GRID_LANCAMENTOS(*GRIDDADOS, LBLTIPO, QStringLiteral("NORMAL"), QStringLiteral("PADRAO"));
        mQTDE_PESQUISA = 0;
        const b::FiltroTitulos f = filtroDaTela(*this);
        if (const auto recusa = b::checarFiltro(f)) {
            ui::mostrarAviso(*recusa, this);
            return;
        }
        const b::ListaTitulos lista = b::listarTitulosAbertos(f, db::agora().date());
        GRIDDADOS->adicionarLinhas(lista.linhas);
        mQTDE_PESQUISA = lista.quantidade;
        BtConcluir->hide();
        if (lista.excedeu)
            ui::MSG(b::textoLimiteLista(), QString(), this);
        if (lista.linhas.empty()) {
            ui::Mensagens::atual().mostrar(this,
                                           QStringLiteral("Não Ocorreu Seleção de registros,Com os Filtros Selecionado(s) !"),
                                           QStringLiteral("Atenção Informação p/Usuario"),
                                           ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
            return;
        }
        LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(lista.quantidade));
        LBLTOTAL->setText(QStringLiteral("TOTAL ") + lista.total.formatar());
        LBLPAGO->setText(QStringLiteral("PAGO ") + lista.pago.formatar());
        LBLABERTO->setText(QStringLiteral("ABERTO ") + (lista.total - lista.pago).formatar());
        LBLAJUDA->setText(QStringLiteral("Selecione o Item para Baixa Dando um Duplo Click no item da Grid"));
        // Marked titles green, the others light red.
        for (int r = 1; r < GRIDDADOS->linhas(); ++r) {
            const bool marcado = GRIDDADOS->texto(r, ui::ColunaParcela::NBAIXA) == u"SIM";
            const QColor cor = marcado ? QColor(0, 255, 0) : QColor(255, 192, 192);
            for (int c = 0; c < GRIDDADOS->colunas(); ++c)
                if (QTableWidgetItem *item = GRIDDADOS->item(r - 1, c))
                    item->setBackground(cor);
        }
        BtConcluir->setVisible(lista.algumMarcado && prc() != b::prc::Conciliacao
                               && ((LBLTIPO == u"CREDITO" && mQTDE_RECEITA > 0) || (LBLTIPO == u"DEBITO" && mQTDE_DESPESA > 0)));
        mostrarAba(Resultado, true);
        TABGERAL->setCurrentIndex(Resultado);
    });
}

// ---- detail, payment and selection ----

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::GRIDDADOS_Click(int linha)
{
    if (linha < 1 || linha >= GRIDDADOS->linhas())
        return;
    using C = ui::ColunaParcela;
    const auto cel = [this, linha](int c) { return GRIDDADOS->texto(linha, c); };
    if (LBLTIPO == u"DEBITO") {
        LBLMDESPESARECEITA->setText(cabecalhoDoTitulo(Lado::Pagar));
        LBLNR_DUPLICATA = QString::number(cel(C::FATURA).toInt());
    } else if (LBLTIPO == u"CREDITO") {
        LBLMDESPESARECEITA->setText(cabecalhoDoTitulo(Lado::Receber));
        LBLNR_FATURA = QString::number(cel(C::FATURA).toInt());
    }
    mostrarCabecalhoTitulo();
    LBLNR_DUPLFAT->setText(cel(C::FATURA));
    LBLNR_DESPREC->setText(cel(C::NR_LANCAMENTO));
    CHKAJUSTE->setChecked(false);
    // The clicked due date stays out of the search box; the payment rule reads it from the detail.
    LBLDT_DESPREC->setText(cel(C::EMISSAO));
    LBLNR_PAR->setText(cel(C::PARCELA));
    LBLRAZAO_SOCIAL->setText(cel(C::RAZAO_SOCIAL));
    LBLDATAVENCTO->setText(cel(C::VENCTO));
    LBLvDUPLFAT->setText(cel(C::VALOR_PADRAO));
    valorDoTitulo_ = valorDe(cel(C::VALOR_PADRAO));
    LBLDOCUMENTO->setText(cel(C::DOCUMENTO).isEmpty() ? cel(C::NOTA_FISCAL) : cel(C::DOCUMENTO));
    LBLvOrig->setText(cel(C::VL_ORIGINAL));
    LBLvAjuste->setText(cel(C::VL_AJUSTE));
    LBLvDesc->setText(cel(C::VALOR_DESC));
    LBLvACRE->setText(cel(C::VALOR_ACRE));
    LBLVALOR = cel(C::VALOR_PAGO);
    LBLSTATUS->setText(cel(C::STATUS));
    LBLMBAIXA->clear();
    LBLFC_DT_HR_EM->clear();
    aplicarDataPagamento();
    LBLPROCESSO = modo::SELDETALHE.toString();
    if (consistir())
        INICIAR_TELA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::mostrarCabecalhoTitulo()
{
    // The heading's words are set apart by runs of spaces; one caption per value.
    static const QRegularExpression separacao(QStringLiteral("\\s{2,}"));
    const QStringList legendas = LBLMDESPESARECEITA->text().trimmed().split(separacao, Qt::SkipEmptyParts);
    for (int c = 0; c < static_cast<int>(legendasTitulo_.size()); ++c)
        legendasTitulo_[c]->setText(legendas.value(c));
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::aplicarDataPagamento()
{
    if (OPTVENCTO->isChecked())
        MSKDT_PAGO->setText(LBLDATAVENCTO->text());
    else if (OPTBaixaDia->isChecked())
        MSKDT_PAGO->setText(db::agora().date().toString(QStringLiteral("dd/MM/yyyy")));
    else if (OPTBaixaAnt->isChecked())
        MSKDT_PAGO->setText(texto::CALCULAR_DIA_ANTERIOR(texto::FORMATAR_DATA(sessao().data)));
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MOSTRAR_VALOR()
{
    guardar(QStringLiteral("C-0165-00079"), QStringLiteral("MOSTRAR_VALOR"), [this] {
        // The adjusted amount stands on the title's current value.
        const b::ValoresAjuste a = b::calcularAjuste(valorDoTitulo_, valorDe(TXTvJuros->text()), valorDe(TXTvMulta->text()),
                                                     valorDe(TXTvOutros->text()), valorDe(TXTvDesc->text()));
        const Dinheiro desconto = valorDe(TXTvDesc->text());
        LBLvDUPLFAT->setText(a.ajustado.formatar());
        LBLvDesc->setText(desconto.formatar());
        if (!TXTvDesc->text().isEmpty())
            TXTvDesc->setText(desconto.formatar());
        LBLvACRE->setText(a.acrescimo.formatar());
        LBLvAjuste->setText(a.ajuste.formatar());
        if (!TXTvJuros->text().isEmpty())
            TXTvJuros->setText(valorDe(TXTvJuros->text()).formatar());
        if (!TXTvMulta->text().isEmpty())
            TXTvMulta->setText(valorDe(TXTvMulta->text()).formatar());
    });
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::recarregarSelecao(bool ehPagar)
{
    const Lado l = ehPagar ? Lado::Pagar : Lado::Receber;
    ui::Grade *g = l == Lado::Pagar ? GRIDDUPLICATA : GRIDFATURA;
    const QString tipo = b::tipoDoLado(l);
    ui::MONTAR_GRID_LANCAMENTOS(*g, tipo, CMBGRID->currentText(), QStringLiteral("PADRAO"));
    const int n = ui::CARREGAR_GRID_LANCAMENTOS(*g, tipo, CMBGRID->currentText(), LBLnLOG, CMBORDENAR->currentText(),
                                                sessao().CMS);
    Dinheiro total;
    for (int r = 1; r < g->linhas(); ++r)
        total += valorDe(g->texto(r, ui::ColunaParcela::VALOR_PADRAO));
    (l == Lado::Pagar ? mQTDE_DESPESA : mQTDE_RECEITA) = n;
    (l == Lado::Pagar ? LBLITENSEL_DESPESA : LBLITENSEL_RECEITA)->setText(ui::Grade::textoContagem(n));
    (l == Lado::Pagar ? LBLVLTOTAL_DESPESA : LBLVLTOTAL_RECEITA)->setText(total.formatar());
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTMARCAR_Click()
{
    if (prc() == b::prc::Boleto)
        LBLPROCESSO = modo::ADBOLETO.toString();
    else if (prc() == b::prc::Controle || prc() == b::prc::Fatura || prc() == b::prc::Duplicata)
        LBLPROCESSO = modo::ADBAIXA.toString();
    if (!consistir())
        return;
    b::Marcacao m;
    m.lado = b::ladoDoTipo(LBLTIPO);
    const auto nr = numero(m.lado == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA);
    if (!nr)
        return;
    m.titulo = *nr;
    m.lote = LBLnLOG;
    m.valorPago = valorOpcional(LBLvDUPLFAT->text());
    m.cMOPAGO = numero(LBLcMOPAGO);
    m.CFMPAGO = texto::Taxa::doBrasil(QString(TXTCFMPAGO->text()).replace(u'.', u','));
    m.pagamento = dataDe(MSKDT_PAGO->text());
    m.OPFI = numero(LBLOPFI);
    m.ajuste = CHKAJUSTE->isChecked();
    m.vMulta = valorOpcional(TXTvMulta->text());
    m.vJuros = valorOpcional(TXTvJuros->text());
    m.vOutros = valorOpcional(TXTvOutros->text());
    m.vDesc = valorOpcional(TXTvDesc->text());
    m.vAcre = valorOpcional(LBLvACRE->text());
    m.vAjuste = valorOpcional(LBLvAjuste->text());
    if (!ui::aceitar(b::marcarTitulo(m, sessao()), this))
        return;
    recarregarSelecao(m.lado == Lado::Pagar);
    reiniciarEm(modo::AD_ITEM);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTDESMARCAR_Click()
{
    LBLPROCESSO = (prc() == b::prc::Boleto ? modo::RETBOLETO : modo::RETBAIXA).toString();
    if (!consistir())
        return;
    const Lado l = b::ladoDoTipo(LBLTIPO);
    const auto nr = numero(l == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA);
    if (!nr)
        return;
    b::desmarcarTitulo(l, *nr);
    recarregarSelecao(l == Lado::Pagar);
    if (prc() == b::prc::Boleto)
        CARREGAR_GRIDPDCIA();
    INICIAR_TELA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BtConcluir_Click()
{
    if (prc() == b::prc::Conciliacao)
        return;
    if (prc() == b::prc::Boleto) {
        LoteEntregue lote;
        lote.PRC = prc();
        lote.PSE = PSE.value_or(b::pse::VariosBoletos);
        lote.acao = CMBSEL->currentText();
        lote.nLOG = LBLnLOG;
        lote.moedaPago = CMBMOEDAPAGO->currentText();
        // The count is the number of slips of the batch, never a character of a label.
        lote.quantidade = mQTDE_DESPESA;
        lote.razaoSocial = LBLRAZAO_SOCIAL->text();
        if (!MSKDT_VENCTO->vazia())
            lote.vencimento = dataDe(MSKDT_VENCTO->text());
        if (const auto d = texto::lerDataBrasil(MSKDT_PAGO->text()))
            lote.pagamento = *d;
        entregarLoteAoLancamento(sessao(), moedaPadrao_, lote, [this] { loteConcluido(); }, this);
        return;
    }
    LBLPROCESSO = modo::CONCLUIR.toString();
    const Lado l = b::ladoDoTipo(LBLTIPO);
    ui::Grade *g = l == Lado::Pagar ? GRIDDUPLICATA : GRIDFATURA;
    b::PedidoConclusao p;
    p.lado = l;
    p.lote = LBLnLOG;
    p.PSE = PSE;
    p.cCTA = numero(LBLcCTA);
    p.nomeConta = CMBNOME_CONTA->currentText();
    p.observacao = TXTOBSERVACAO->text();
    for (int r = 1; r < g->linhas(); ++r)
        if (const auto nr = numero(g->texto(r, ui::ColunaParcela::FATURA)))
            p.titulos.push_back(*nr);
    const b::ResultadoConclusao r = b::concluirBaixa(p, sessao());
    ui::mostrarAviso(r.aviso, this);
    if (!r.gravada && !r.aviso)
        return;
    reiniciarEm(modo::INICIAR);
}

// ---- look-up and reversal ----

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::TXTNUMERO_Enter()
{
    if (TXTNUMERO->text().isEmpty())
        return;
    LBLPROCESSO = modo::SEL.toString();
    if (consistir())
        INICIAR_TELA();
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::MOSTRAR_DADOS()
{
    for (QPushButton *bt : {BTDESMARCAR, BTMARCAR, BTCANCELASEL})
        bt->hide();
    std::optional<b::TituloBaixado> t;
    if (LBLMSELECAO->text() == u"nBaixa") {
        if (const auto n = numero(TXTNUMERO->text()))
            t = b::lerPorBaixa(*n);
        if (t) {
            LBLTIPO = b::tipoDoLado(t->lado);
            (t->lado == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA) = QString::number(t->numero);
        }
    } else if (const auto n = numero(b::ladoDoTipo(LBLTIPO) == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA)) {
        t = b::lerTituloBaixado(b::ladoDoTipo(LBLTIPO), *n);
    }
    if (!t)
        return;
    // The same values as a clicked row of the list, so the same captions over them,
    // of the side looked up rather than of an earlier click.
    LBLMDESPESARECEITA->setText(cabecalhoDoTitulo(t->lado));
    mostrarCabecalhoTitulo();
    LBLNR_OPCX = t->NR_OPCX ? QString::number(*t->NR_OPCX) : QString();
    LBLnBAIXA = t->nBAIXA ? QString::number(*t->nBAIXA) : QString();
    CMBTIPO_OPCX->clear();
    CMBTIPO_OPCX->addItem(t->tipoOperacao);
    CMBTIPO_BAIXA->clear();
    CMBTIPO_BAIXA->addItem(t->tipoBaixa);
    LBLFC_DT_HR_EM->setText(t->dataOperacao.isValid()
                                ? t->usuario + u'-' + texto::FORMATAR_DATA(t->dataOperacao)
                                      + (t->horaOperacao.isEmpty() ? QString() : u'-' + t->horaOperacao)
                                : QString());
    LBLMBAIXA->setText(t->nBAIXA ? QStringLiteral("BAIXA NR ") + LBLnBAIXA : QString());
    LBLNOMECTA_CORRENTE->setText(t->conta);
    LBLAGENCIA->setText(t->agencia);
    LBLFANTASIABCO->setText(t->banco);
    LBLNR_DUPLFAT->setText(QString::number(t->numero));
    LBLNR_DESPREC->setText(QString::number(t->lancamento));
    LBLDT_DESPREC->setText(texto::FORMATAR_DATA(t->dataLancamento));
    LBLvOrig->setText(t->vOrig ? t->vOrig->formatar() : QString());
    LBLNR_PAR->setText(t->NR_PAR);
    LBLvACRE->setText(t->vACRE ? t->vACRE->formatar() : QString());
    LBLvDesc->setText(t->vDESC ? t->vDESC->formatar() : QString());
    LBLDATAVENCTO->setText(texto::FORMATAR_DATA(t->vencimento));
    LBLDOCUMENTO->setText(t->documento);
    LBLvDUPLFAT->setText(t->valor ? t->valor->formatar() : QString());
    LBLRAZAO_SOCIAL->setText(t->razaoSocial);
    LBLSTATUS->setText(t->status);
    MSKDT_PAGO->setText(t->pagamento.isValid() ? texto::FORMATAR_DATA(t->pagamento) : kVazia);
    CMBOPERACAO_FINANCEIRA->clear();
    CMBOPERACAO_FINANCEIRA->addItem(t->operacaoPagamento);
    TXTCFMPAGO->setText(t->CFMPAGO ? t->CFMPAGO->formatar() : QString());
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTESTORNAR_Click()
{
    LBLPROCESSO = modo::ESTORNAR.toString();
    if (!consistir())
        return;
    QString pergunta;
    if (PSE == b::pse::EstornoFatura)
        pergunta = QStringLiteral("CONFIRMA O ESTORNO DA BAIXA DA FATURA -> NR >>>>> ") + LBLNR_FATURA;
    else if (PSE == b::pse::EstornoDuplicata)
        pergunta = QStringLiteral("CONFIRMA O ESTORNO DA BAIXA DA DUPLICATA-> NR >>>>> ") + LBLNR_DUPLICATA;
    else if (PSE == b::pse::EstornoBoleto)
        pergunta = QStringLiteral("CONFIRMA O ESTORNO DA BAIXA DO BOLETO-> NR >>>>> ") + LBLNR_DUPLICATA;
    if (pergunta.isEmpty() || !ui::PERGUNTAR(pergunta + QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DO PROTOCOLO "),
                                             QStringLiteral("ATENÇÃO"), this)) {
        BtCancelar_Click();
        return;
    }
    b::PedidoEstorno e;
    e.lado = b::ladoDoTipo(LBLTIPO);
    e.titulo = numero(e.lado == Lado::Pagar ? LBLNR_DUPLICATA : LBLNR_FATURA).value_or(0);
    e.nBAIXA = numero(LBLnBAIXA).value_or(0);
    e.PSE = PSE.value_or(0);
    e.CES = numero(LBLCES);
    e.justificativa = TXTJUSTIFICATIVA->text();
    const b::ResultadoEstorno r = b::estornarBaixa(e, sessao());
    if (r.feito) {
        ui::MSG(b::textoEstornoConcluido(), QString(), this);
        TXTJUSTIFICATIVA->clear();
        CHKESTORNO->setChecked(false);
    } else {
        ui::mostrarAviso(r.aviso, this);
    }
    BtCancelar_Click();
}

// ---- statement ----

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::ajustarGridImporta()
{
    using A = ui::Grade::Alinhamento;
    // The statement's date shows whole ("DD/MM/YYYY" with the cell's margins).
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"ITEM", 1000, A::CentroCentro},        {u"OBSERVAÇÃO DO EXTRATO", 4000, A::EsquerdaCentro},
        {u"DOCUMENTO", 2500, A::EsquerdaCentro}, {u"VENCTO", 1400, A::EsquerdaCentro},
        {u"DEPOSITO", 1300, A::EsquerdaCentro},  {u"SAQUE", 1300, A::EsquerdaCentro},
        {u"NR CHEQUE", 1300, A::EsquerdaCentro}, {u"NR BOLETO", 1300, A::EsquerdaCentro},
        {u"NR AUTO", 1300, A::EsquerdaCentro},   {u"PAGAMENTO", 2000, A::EsquerdaCentro},
        {u"STATUS", 1200, A::EsquerdaCentro},    {u"FAT/DUPL", 1200, A::EsquerdaCentro},
        {u"PARCELA", 1200, A::EsquerdaCentro},   {u"TIPO RAZÃO", 1800, A::EsquerdaCentro},
        {u"RAZÃO SOCIAL", 5000, A::EsquerdaCentro}, {u"BAIXAR", 1000, A::EsquerdaCentro}};
    GRIDIMPORTA->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::BTIMPORTAR_Click()
{
    LBLPROCESSO = modo::IMPORTAR.toString();
    if (!consistir())
        return;
    if (CMBTIPODEARQUIVO->currentText() != u"*.TXT")
        return;
    const std::optional<b::Extrato> e = b::lerArquivoExtrato(TXTARQUIVO->text());
    if (!e) {
        ui::MSG(QStringLiteral("NÃO FOI POSSIVEL LER O ARQUIVO ") + TXTARQUIVO->text(), QStringLiteral("ATENÇÃO"), this);
        return;
    }
    if (!e->erros.isEmpty())
        ui::MSG(QStringLiteral("LINHAS DO EXTRATO QUE NÃO PUDERAM SER LIDAS:\n") + e->erros.join(u'\n'),
                QStringLiteral("ATENÇÃO"), this);
    const std::vector<b::LinhaExtrato> extrato = e->linhas;
    const std::vector<b::Casamento> casamentos = b::conciliarExtrato(extrato);
    ajustarGridImporta();
    std::vector<QStringList> linhas;
    Dinheiro depositos, saques;
    for (size_t i = 0; i < extrato.size(); ++i) {
        const b::LinhaExtrato &l = extrato[i];
        const b::Casamento &c = casamentos[i];
        const bool deposito = l.valor > Dinheiro();
        const bool saque = l.valor < Dinheiro();
        if (deposito)
            depositos += l.valor;
        if (saque)
            saques += -l.valor;
        linhas.push_back({QString::number(i + 1), l.descricao, QString(), l.data, deposito ? l.valorTexto : QString(),
                          saque ? (-l.valor).formatar() : QString(), QString(), QString(), QString(), QString(),
                          deposito ? QStringLiteral("CREDITO") : QStringLiteral("DEBITO"),
                          c.achou ? QString::number(c.titulo) : QString(), c.NR_PAR, c.tipoRazao, c.razaoSocial,
                          c.achou ? QStringLiteral("SIM") : QStringLiteral("VER")});
    }
    GRIDIMPORTA->adicionarLinhas(linhas);
    for (int r = 1; r < GRIDIMPORTA->linhas(); ++r) {
        const QColor cor = GRIDIMPORTA->texto(r, 15) == u"SIM" ? QColor(0, 255, 0) : QColor(255, 192, 192);
        for (int c = 0; c < GRIDIMPORTA->colunas(); ++c)
            if (QTableWidgetItem *item = GRIDIMPORTA->item(r - 1, c))
                item->setBackground(cor);
    }
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(static_cast<qint64>(extrato.size())));
    LBLTOTALDEPOSITO->setText(depositos.formatar());
    LBLTOTALSAQUE->setText(saques.formatar());
    BTIMPORTAR->hide();
    LBLAJUDA->setText(QStringLiteral("DE UM DUPLO CLICK NO ITEM PARA SELECIONAR O REGISTRO PARA CONCILIAÇÃO"));
    mostrarAba(Conciliar, true);
    TABGERAL->setCurrentIndex(Conciliar);
}

void FINANCEIRO_FRMBAIXA_CONCILIABANCARIA::GRIDIMPORTA_Click(int linha)
{
    if (linha < 1 || linha >= GRIDIMPORTA->linhas() || GRIDIMPORTA->texto(linha, 15) != u"VER")
        return;
    const QString status = GRIDIMPORTA->texto(linha, 10);
    if (status != u"CREDITO" && status != u"DEBITO")
        return;
    LBLTIPO = status;
    LBLvVALOR->setText(GRIDIMPORTA->texto(linha, status == u"CREDITO" ? 4 : 5));
    // The open titles of the line's side, with the search panel's own filters.
    if (CMBOPCAO_PESQUISA->count() == 0) {
        CMBOPCAO_PESQUISA->addItem(QStringLiteral("TUDO"));
        CMBORDENAR->addItem(QStringLiteral("Data de Vencto"));
        CMBGRID->addItem(QStringLiteral("NORMAL"));
    }
    CARREGAR_GRIDPDCIA();
}

void abrirBaixaConciliacao(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMBAIXA_CONCILIABANCARIA(sessao, moedaPadrao, contexto, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos
