#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"

#include "core/text/datas.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/validacao.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/exibicao_titular.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_caixa.h"
#include "finance/registrations/accounts/fonte_titular.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

using ui::nomeado;

namespace {

// Steps of this screen (LBLPSE).
constexpr qint32 PASSO_INCLUIR = 4030;
constexpr qint32 PASSO_CONSULTAR = 4031;
constexpr qint32 PASSO_MANUTENCAO = 4032;
constexpr qint32 PASSO_ENCERRAR = 4033;

// Mode words of this screen.
namespace modo {
using namespace ui::modo;
constexpr QStringView FECHAR = u"FECHAR";
constexpr QStringView SEL_TITULAR_CTA = u"SEL_TITULAR_CTA";
} // namespace modo

// The procedures of this screen, by their numbers in its error tags.
namespace proc {
constexpr int BTFECHAR_Click = 2;
constexpr int btexcluir_Click = 5;
constexpr int CMBBANCO_AGENCIA_Click = 7;
constexpr int ATUALIZAR_STATUS_ARVENTIS = 8;
constexpr int CMBMOEDA_Click = 8;
constexpr int CMBOUTROS_Click = 9;
constexpr int CMBOPCAO_Click = 10;
constexpr int MOSTRAR_OUTROS = 16;
constexpr int GRAVAR_FIN_CONTA = 17;
constexpr int CARREGA_GRIDDADOS = 23;
constexpr int AJUSTAR_GRIDDADOS = 24;
constexpr int GRIDDADOS_Click = 25;
constexpr int TXTCONTA_KeyPress = 40;
constexpr int TXTCONTA_Change = 41;
constexpr int TXTDIAPOUPANCA_LostFocus = 42;
constexpr int TXTPESQUISA_KeyPress = 48;
constexpr int CMBESPECIE_CONTA_Click = 49;
constexpr int CMBTIPO_CONTA_Click = 50;
constexpr int CMBTIPORAZAO_Click = 51;
constexpr int CMBRAZAOSOCIAL_Click = 54;
constexpr int BTCONFIRMAR_Click = 56;
constexpr int MOSTRAR_RAZAO = 57;
constexpr int MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA = 58;
constexpr int MNU_CADCAIXA_Click = 65;
constexpr int MSKABERTURABANCARIA_LostFocus = 27;
constexpr int MSKDTFCH_LostFocus = 29;
constexpr int MSKDTFDUPLI_LostFocus = 31;
constexpr int MSKDTICH_LostFocus = 32;
constexpr int MSKDTIDUPLI_LostFocus = 34;
constexpr int LBLTIPORAZAO_Click = 53;
constexpr int LBLRAZAOSOCIAL_Click = 55;
} // namespace proc

QString dataTela(const std::optional<QDate> &d)
{
    return d ? texto::FORMATAR_DATA(*d) : QString();
}

std::optional<QDate> dataDaCaixa(const ui::CaixaMascara *m)
{
    if (m->vazia())
        return std::nullopt;
    return texto::lerDataBrasil(m->texto());
}

QString taxaTela(const std::optional<texto::Taxa> &t)
{
    return t ? t->formatar() : QString();
}

QString dinheiroTela(const std::optional<texto::Dinheiro> &d)
{
    return d ? d->formatar() : QString();
}

const QString kValorInvalido = QStringLiteral(
    "VALOR INVALIDO ,DIGITE SOMENTE NUMEROS COM UMA UNICA VIRGULA ANTES DAS CASAS DECIMAIS !");
} // namespace

FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 43, sessao, pai),
      LBLAJUDA(nomeado(new QLabel(this), "LBLAJUDA")),
      CMBOPCAO(nomeado(new QComboBox(this), "CMBOPCAO")),
      FRAGRID(new ui::QuadroBusca(QStringLiteral("CONTA"), ui::QuadroBusca::Nenhum, this)),
      FRACC(nomeado(new QGroupBox(QStringLiteral("CONTA"), this), "FRACC")),
      OPTJURIDICA(nomeado(new QRadioButton(QStringLiteral("JURIDICA"), this), "OPTJURIDICA")),
      OPTFISICA(nomeado(new QRadioButton(QStringLiteral("FISICA"), this), "OPTFISICA")),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      OPTQQPARTE(FRAGRID->OPTQQPARTE),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRABANCARIA(nomeado(new QGroupBox(QStringLiteral("CONTA BANCARIA"), this), "FRABANCARIA")),
      TXTCONTA(nomeado(new QLineEdit(this), "TXTCONTA")),
      TXTDV_CTA(nomeado(new QLineEdit(this), "TXTDV_CTA")),
      MSKABERTURABANCARIA(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKABERTURABANCARIA")),
      FRASTATUS(nomeado(new QGroupBox(QStringLiteral("STATUS DO PROCESSO ARVENTIS"), this), "FRASTATUS")),
      LBLSPS(nomeado(new QLabel(this), "LBLSPS")),
      LBLSTATUS(nomeado(new QLabel(this), "LBLSTATUS")),
      FRAMOEDA(nomeado(new QGroupBox(QStringLiteral("MOEDA"), this), "FRAMOEDA")),
      CMBMOEDA(nomeado(new QComboBox(this), "CMBMOEDA")),
      LBLTPMOEDA(nomeado(new QLabel(this), "LBLTPMOEDA")),
      LBLSIGLA(nomeado(new QLabel(this), "LBLSIGLA")),
      FRABANCO(nomeado(new QGroupBox(this), "FRABANCO")),
      CMBBANCO_AGENCIA(nomeado(new QComboBox(this), "CMBBANCO_AGENCIA")),
      LBLBANCO(nomeado(new QLabel(this), "LBLBANCO")),
      LBLNR_BCO(nomeado(new QLabel(this), "LBLNR_BCO")),
      LBLAGENCIA(nomeado(new QLabel(this), "LBLAGENCIA")),
      LBLGERENTE(nomeado(new QLabel(this), "LBLGERENTE")),
      LBLENDERECO_AGENCIA(nomeado(new QLabel(this), "LBLENDERECO_AGENCIA")),
      LBLTELAGENCIA(nomeado(new QLabel(this), "LBLTELAGENCIA")),
      TABCONTA(nomeado(new QTabWidget(this), "TABCONTA")),
      FRACREDITO(nomeado(new QGroupBox(QStringLiteral("LIMITE DE CREDITO"), this), "FRACREDITO")),
      TXTLIMITE(nomeado(new QLineEdit(this), "TXTLIMITE")),
      TXTJUROS(nomeado(new QLineEdit(this), "TXTJUROS")),
      FRAPOUPANCA(nomeado(new QGroupBox(QStringLiteral("POUPANÇA"), this), "FRAPOUPANCA")),
      TXTDIAPOUPANCA(nomeado(new QLineEdit(this), "TXTDIAPOUPANCA")),
      FRAINVESTIMENTO(nomeado(new QGroupBox(QStringLiteral("INVESTIMENTO"), this), "FRAINVESTIMENTO")),
      FRACARTAO_SEL(nomeado(new QGroupBox(QStringLiteral("CARTAO DE CREDITO :"), this), "FRACARTAO_SEL")),
      FRAOUTROS(nomeado(new QGroupBox(this), "FRAOUTROS")),
      CMBOUTROS(nomeado(new QComboBox(this), "CMBOUTROS")),
      FRACHEQUE(nomeado(new QGroupBox(QStringLiteral("DESCONTO DE CHEQUE"), this), "FRACHEQUE")),
      OPTCADCHSIM(nomeado(new QRadioButton(QStringLiteral("SIM"), this), "OPTCADCHSIM")),
      OPTCADCHNAO(nomeado(new QRadioButton(QStringLiteral("NÃO"), this), "OPTCADCHNAO")),
      FRACONTRATOCH(nomeado(new QGroupBox(QStringLiteral("INFORMAÇOES DO CONTRATO"), this), "FRACONTRATOCH")),
      MSKDTICH(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDTICH")),
      MSKDTFCH(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDTFCH")),
      TXTLIMITECHEQUE(nomeado(new QLineEdit(this), "TXTLIMITECHEQUE")),
      TXTJRDCHE(nomeado(new QLineEdit(this), "TXTJRDCHE")),
      TXTSERVCH(nomeado(new QLineEdit(this), "TXTSERVCH")),
      FRADUPLICATA(nomeado(new QGroupBox(QStringLiteral("DESCONTO DE DUPLICATA"), this), "FRADUPLICATA")),
      OPTDUPLISIM(nomeado(new QRadioButton(QStringLiteral("SIM"), this), "OPTDUPLISIM")),
      OPTDUPLINAO(nomeado(new QRadioButton(QStringLiteral("NÃO"), this), "OPTDUPLINAO")),
      FRACONTRATODUPLI(nomeado(new QGroupBox(QStringLiteral("INFORMAÇOES DO CONTRATO"), this), "FRACONTRATODUPLI")),
      MSKDTIDUPLI(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDTIDUPLI")),
      MSKDTFDUPLI(nomeado(new ui::CaixaMascara(ui::mascara::DATA, this), "MSKDTFDUPLI")),
      TXTLIMITEDUPLICATA(nomeado(new QLineEdit(this), "TXTLIMITEDUPLICATA")),
      TXTJRDUPLI(nomeado(new QLineEdit(this), "TXTJRDUPLI")),
      TXTSERVDUPLI(nomeado(new QLineEdit(this), "TXTSERVDUPLI")),
      FRARAZAOSOCIAL(nomeado(new QGroupBox(this), "FRARAZAOSOCIAL")),
      PAINEL(new partes::PainelParte(sessao, fonteTitular(), partes::PainelParte::Exibicao::Conjunta, this)),
      LBLRAZAOSOCIAL(PAINEL->LBLRAZAOSOCIAL),
      LBLTIPORAZAO(PAINEL->LBLTIPORAZAO),
      LBLENDERECO(nomeado(new QLabel(this), "LBLENDERECO")),
      LBLNUMERO(nomeado(new QLabel(this), "LBLNUMERO")),
      LBLCOMPLEMENTO(nomeado(new QLabel(this), "LBLCOMPLEMENTO")),
      LBLBAIRRO(nomeado(new QLabel(this), "LBLBAIRRO")),
      LBLCIDADE(nomeado(new QLabel(this), "LBLCIDADE")),
      LBLUFDESTINO(nomeado(new QLabel(this), "LBLUFDESTINO")),
      LBLCEP(nomeado(new QLabel(this), "LBLCEP")),
      LBLddd(nomeado(new QLabel(this), "LBLddd")),
      LBLTELEFONE(nomeado(new QLabel(this), "LBLTELEFONE")),
      LBLEMAIL(nomeado(new QLabel(this), "LBLEMAIL")),
      LBLCNPJCPF(nomeado(new QLabel(this), "LBLCNPJCPF")),
      LBLIERG(nomeado(new QLabel(this), "LBLIERG")),
      FRATITULAR(nomeado(PAINEL->FRARAZAO, "FRATITULAR")),
      CMBTIPO_CONTA(nomeado(new QComboBox(this), "CMBTIPO_CONTA")),
      CMBESPECIE_CONTA(nomeado(new QComboBox(this), "CMBESPECIE_CONTA")),
      CMBTIPORAZAO(PAINEL->CMBTIPORAZAO),
      CMBRAZAOSOCIAL(PAINEL->CMBRAZAOSOCIAL),
      BTFECHAR(nomeado(new QPushButton(QStringLiteral("FECHAR"), this), "BTFECHAR")),
      BtConfirmar(nomeado(new QPushButton(QStringLiteral("Confirmar"), this), "BtConfirmar")),
      LBLIDtRS(PAINEL->parte.IDtRS),
      LBLCRS(PAINEL->parte.CRS),
      LBLIDcRS(PAINEL->parte.IDcRS),
      LBLCMZ(PAINEL->parte.CMZ),
      LBLMATRIZ(PAINEL->parte.MATRIZ)
{
    // Save and alter log under tags of other procedures; the buttons keep their own spellings.
    renomearProcedimento(ui::proc::BTSALVAR_Click, QStringLiteral("F-0043-00006"), QStringLiteral("BtSalvar_Click"));
    renomearProcedimento(ui::proc::BtAlterar_Click, QStringLiteral("F-0043-00003"), QStringLiteral("BtAlterar_Click"));
    renomearProcedimento(ui::proc::BtCancelar_Click, QStringLiteral("F-0043-00101"), QStringLiteral("BTCANCELAR_Click"));
    setWindowTitle(QStringLiteral("CADASTRO DE CONTA MOVIMENTO"));
    resize(900, 650);
    linhaAcao()->insertWidget(1, CMBOPCAO);
    linhaAcao()->insertWidget(2, LBLAJUDA);
    // Three option groups: all the options are born children of the window, so
    // each group is made explicit or the last one checked would clear the others.
    for (const auto &grupo :
         {QList<QRadioButton *>{OPTJURIDICA, OPTFISICA}, QList<QRadioButton *>{OPTCADCHSIM, OPTCADCHNAO},
          QList<QRadioButton *>{OPTDUPLISIM, OPTDUPLINAO}}) {
        auto *g = new QButtonGroup(this);
        for (QRadioButton *o : grupo)
            g->addButton(o);
        grupo.first()->setChecked(true);
    }

    montarPesquisa();
    TABGERAL->addTab(montarConta(), QStringLiteral("Conta Movimento"));
    TABGERAL->addTab(montarBanco(), QStringLiteral("Banco"));
    TABGERAL->addTab(montarTitular(), QStringLiteral("Titular Conta"));

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAGRID);
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(TABGERAL, 1);

    definirRegrasDeTecla();
    ligarEscolhas();
    montarBotoes();
}

// The search: the search frame with the holder kind beside it.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::montarPesquisa()
{
    auto *cc = new QHBoxLayout(FRACC);
    cc->addWidget(OPTJURIDICA);
    cc->addWidget(OPTFISICA);
    FRAGRID->grade()->addWidget(FRACC, 0, 4, 2, 1);
    TXTPESQUISA->setMaxLength(15); // NOME_CONTA
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] {
            if (LBLIDtCTA.isEmpty()) {
                ui::MSG(QStringLiteral("POR FAVOR SELECIONE UM TIPO DE CONTA QUE DESEJA PESQUISAR"), QString(), this);
                CMBOPCAO->setFocus();
                return;
            }
            guardar(proc::CARREGA_GRIDDADOS, QStringLiteral("CARREGA_GRIDDADOS"), [this] { CARREGA_GRIDDADOS(); });
        });
    });
}

// Page 0: the account's identification, opening, status and currency.
QWidget *FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::montarConta()
{
    TXTCONTA->setMaxLength(15);
    TXTDV_CTA->setMaxLength(2);
    // Two-character boxes sized to their content, not stretched across the frame.
    for (QLineEdit *w : {TXTDV_CTA, TXTDIAPOUPANCA})
        w->setMaximumWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    auto *fb = new QGridLayout(FRABANCARIA);
    fb->addWidget(new QLabel(QStringLiteral("IDENTIFICAÇÃO DA CONTA -15 Carateres"), this), 0, 0);
    fb->addWidget(TXTCONTA, 0, 1);
    fb->addWidget(new QLabel(QStringLiteral("DV"), this), 0, 2);
    fb->addWidget(TXTDV_CTA, 0, 3);
    fb->addWidget(new QLabel(QStringLiteral("ABERTURA"), this), 1, 0);
    fb->addWidget(MSKABERTURABANCARIA, 1, 1);
    auto *fs = new QHBoxLayout(FRASTATUS);
    fs->addWidget(LBLSPS);
    fs->addWidget(LBLSTATUS, 1);
    auto *fmo = new QGridLayout(FRAMOEDA);
    fmo->addWidget(CMBMOEDA, 0, 0, 1, 2);
    fmo->addWidget(new QLabel(QStringLiteral("TIPO DE MOEDA:"), this), 1, 0);
    fmo->addWidget(LBLTPMOEDA, 1, 1);
    fmo->addWidget(new QLabel(QStringLiteral("SIGLA :"), this), 2, 0);
    fmo->addWidget(LBLSIGLA, 2, 1);
    auto *p0 = new QWidget(TABGERAL);
    auto *l0 = new QVBoxLayout(p0);
    l0->addWidget(FRABANCARIA);
    l0->addWidget(FRASTATUS);
    l0->addWidget(FRAMOEDA);
    l0->addStretch(1);
    return p0;
}

// Page 1: the bank and the details of each kind of bank account.
QWidget *FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::montarBanco()
{
    // A stored account shows its bank by the central bank's trade name, which is not
    // an entry of the list: the box shows any text, but only an entry can be chosen.
    CMBBANCO_AGENCIA->setEditable(true);
    CMBBANCO_AGENCIA->lineEdit()->setReadOnly(true);
    CMBBANCO_AGENCIA->setInsertPolicy(QComboBox::NoInsert);
    auto *fbc = new QGridLayout(FRABANCO);
    fbc->addWidget(new QLabel(QStringLiteral("BANCO:"), this), 0, 0);
    fbc->addWidget(CMBBANCO_AGENCIA, 0, 1, 1, 3);
    fbc->addWidget(new QLabel(QStringLiteral("INSTITUIÇÃO FINANCEIRA:"), this), 1, 0);
    fbc->addWidget(LBLNR_BCO, 1, 1);
    fbc->addWidget(LBLBANCO, 1, 2, 1, 2);
    fbc->addWidget(new QLabel(QStringLiteral("AGENCIA.:"), this), 2, 0);
    fbc->addWidget(LBLAGENCIA, 2, 1);
    fbc->addWidget(new QLabel(QStringLiteral("GERENTE:"), this), 2, 2);
    fbc->addWidget(LBLGERENTE, 2, 3);
    fbc->addWidget(new QLabel(QStringLiteral("ENDEREÇO:"), this), 3, 0);
    fbc->addWidget(LBLENDERECO_AGENCIA, 3, 1, 1, 3);
    fbc->addWidget(new QLabel(QStringLiteral("FONE:"), this), 4, 0);
    fbc->addWidget(LBLTELAGENCIA, 4, 1);
    fbc->setColumnStretch(3, 1);
    // A stored amount is shown with its thousands points: the box must hold it whole.
    for (QLineEdit *w :
         {TXTLIMITE, TXTJUROS, TXTLIMITECHEQUE, TXTJRDCHE, TXTSERVCH, TXTLIMITEDUPLICATA, TXTJRDUPLI, TXTSERVDUPLI})
        w->setMaxLength(ui::filtros::LARGURA_VALOR);
    TXTDIAPOUPANCA->setMaxLength(2);
    auto *fcr = new QGridLayout(FRACREDITO);
    fcr->addWidget(new QLabel(QStringLiteral("VALOR LIMITE:"), this), 0, 0);
    fcr->addWidget(TXTLIMITE, 0, 1);
    fcr->addWidget(new QLabel(QStringLiteral("TAXA DE JUROS:"), this), 1, 0);
    fcr->addWidget(TXTJUROS, 1, 1);
    fcr->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    auto *fpo = new QGridLayout(FRAPOUPANCA);
    fpo->addWidget(new QLabel(QStringLiteral("DIA DA APLICAÇÃO:"), this), 0, 0);
    fpo->addWidget(TXTDIAPOUPANCA, 0, 1);
    auto *pd = new QWidget(TABCONTA);
    auto *lpd = new QVBoxLayout(pd);
    lpd->addWidget(FRACREDITO);
    lpd->addWidget(FRAPOUPANCA);
    lpd->addWidget(FRAINVESTIMENTO);
    lpd->addStretch(1);
    auto *pc = new QWidget(TABCONTA);
    (new QVBoxLayout(pc))->addWidget(FRACARTAO_SEL);
    auto montarFacilidade = [this](QGroupBox *fra, QRadioButton *sim, QRadioButton *nao, QGroupBox *contrato,
                                   ui::CaixaMascara *ini, ui::CaixaMascara *fim, QLineEdit *limite, QLineEdit *juros,
                                   QLineEdit *serv) {
        auto *l = new QGridLayout(fra);
        l->addWidget(new QLabel(QStringLiteral("CADASTRADO"), this), 0, 0);
        l->addWidget(sim, 0, 1);
        l->addWidget(nao, 0, 2);
        l->addWidget(contrato, 1, 0, 1, 4);
        auto *c = new QGridLayout(contrato);
        c->addWidget(new QLabel(QStringLiteral("INICIO"), this), 0, 0);
        c->addWidget(ini, 0, 1);
        c->addWidget(new QLabel(QStringLiteral("FIM"), this), 0, 2);
        c->addWidget(fim, 0, 3);
        c->addWidget(new QLabel(QStringLiteral("LIMITE CREDITO"), this), 1, 0);
        c->addWidget(limite, 1, 1);
        c->addWidget(new QLabel(QStringLiteral("JUROS"), this), 1, 2);
        c->addWidget(juros, 1, 3);
        c->addWidget(new QLabel(QStringLiteral("SERV"), this), 2, 0);
        c->addWidget(serv, 2, 1);
        connect(sim, &QRadioButton::toggled, contrato, &QWidget::setVisible);
    };
    montarFacilidade(FRACHEQUE, OPTCADCHSIM, OPTCADCHNAO, FRACONTRATOCH, MSKDTICH, MSKDTFCH, TXTLIMITECHEQUE, TXTJRDCHE,
                     TXTSERVCH);
    montarFacilidade(FRADUPLICATA, OPTDUPLISIM, OPTDUPLINAO, FRACONTRATODUPLI, MSKDTIDUPLI, MSKDTFDUPLI,
                     TXTLIMITEDUPLICATA, TXTJRDUPLI, TXTSERVDUPLI);
    auto *fo = new QVBoxLayout(FRAOUTROS);
    fo->addWidget(CMBOUTROS);
    fo->addWidget(FRACHEQUE);
    fo->addWidget(FRADUPLICATA);
    fo->addStretch(1);
    auto *po = new QWidget(TABCONTA);
    (new QVBoxLayout(po))->addWidget(FRAOUTROS);
    TABCONTA->addTab(pd, QStringLiteral("DETALHES"));
    TABCONTA->addTab(pc, QStringLiteral("CARTAO DE CREDITO"));
    TABCONTA->addTab(po, QStringLiteral("OUTROS"));
    auto *p1 = new QWidget(TABGERAL);
    auto *l1 = new QVBoxLayout(p1);
    l1->addWidget(FRABANCO);
    l1->addWidget(TABCONTA, 1);
    return p1;
}

// Page 2: the holder, chosen while the account is created, and the holder's data.
QWidget *FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::montarTitular()
{
    QFormLayout *ft = PAINEL->formularioEscolha();
    ft->insertRow(0, QStringLiteral(" TIPO CONTA:"), CMBTIPO_CONTA);
    ft->insertRow(1, QStringLiteral("ESPECIE DE CONTA :"), CMBESPECIE_CONTA);
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO DE RAZÃO :"));
    ft->addRow(BtConfirmar);
    ft->setAlignment(BtConfirmar, Qt::AlignRight);
    PAINEL->FRAMOSTRARRS->setTitle(QString());
    PAINEL->FRAMOSTRARRS->setFlat(true);
    // The holder's data: caption, value and the caption's tooltip, two per row.
    auto *fr = new QGridLayout(FRARAZAOSOCIAL);
    fr->addWidget(PAINEL, 0, 0, 3, 4);
    auto campo = [this, fr](int linha, int coluna, const char16_t *legenda, const char16_t *dica, QLabel *valor,
                            const char *nomeLegenda = nullptr) {
        auto *l = new QLabel(QString::fromUtf16(legenda), this);
        if (nomeLegenda)
            l->setObjectName(QString::fromLatin1(nomeLegenda));
        if (dica)
            l->setToolTip(QString::fromUtf16(dica));
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fr->addWidget(l, linha, coluna);
        fr->addWidget(valor, linha, coluna + 1);
    };
    campo(3, 0, u"ENDEREÇO", u"ENDEREÇO - LOGRADOURO DA RAZÃO SOCIAL SELECIONADA", LBLENDERECO);
    campo(3, 2, u"NUMERO", u"NUMERO DO ENDEREÇO DO LOGRADOURO", LBLNUMERO);
    campo(4, 0, u"COMPL.", u"COMPLEMENTO - COMPLEMENTO DO ENDEREÇO DA RAZÃO SOCIAL SELECIONADA", LBLCOMPLEMENTO);
    campo(4, 2, u"BAIRRO", u"BAIRRO - BAIRRO DA RAZAO SELECIONADA", LBLBAIRRO);
    campo(5, 0, u"CIDADE", u"CIDADE - MUNICIPIO DA RAZAO SOCIAL SELECIONADA", LBLCIDADE);
    campo(5, 2, u"UF :", u"UF UNIDADE FEDERATIVA DA UNIÃO", LBLUFDESTINO);
    campo(6, 0, u"CEP :", u"CEP - CODIGO DE ENDEREÇAMENTO POSTAL DA RAZÃO SELECIONADA", LBLCEP);
    campo(6, 2, u"DDD:", u"DDD - DISCAGEM DIRETA DISTANCIA DA RAZAO SELECIONADA", LBLddd);
    campo(7, 0, u"TELEFONE:", u"TELEFONE ", LBLTELEFONE);
    campo(7, 2, u"EMAIL", u"EMAIL - ENDEREÇO ELETRONICO DE MENSAGEM DA RAZÃO SELECIONADA", LBLEMAIL);
    campo(8, 0, u"CNPJ", nullptr, LBLCNPJCPF, "LBLMOSTRACPF");
    campo(8, 2, u"I. E:", nullptr, LBLIERG, "LBLMOSTRARG");
    fr->setColumnStretch(1, 3);
    fr->setColumnStretch(3, 2);
    fr->setRowStretch(9, 1);
    auto *p2 = new QWidget(TABGERAL);
    (new QVBoxLayout(p2))->addWidget(FRARAZAOSOCIAL);
    return p2;
}

// What each box takes as it is typed, and where Enter goes.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::definirRegrasDeTecla()
{
    ui::filtros::semVirgulaPonto(TXTCONTA);
    for (QWidget *w : std::initializer_list<QWidget *>{MSKABERTURABANCARIA, MSKDTICH, MSKDTFCH, TXTLIMITECHEQUE,
                                                        TXTJRDCHE, MSKDTIDUPLI, MSKDTFDUPLI, TXTLIMITEDUPLICATA,
                                                        TXTJRDUPLI})
        ui::filtros::enterAvanca(w);
    // From the account's identification straight to its opening date.
    ui::filtros::enterExecuta(TXTCONTA, [this] {
        guardar(proc::TXTCONTA_KeyPress, QStringLiteral("TXTCONTA_KeyPress"),
                [this] { MSKABERTURABANCARIA->setFocus(Qt::TabFocusReason); });
    });
    // Amounts and rates take digits and the comma as they are typed; a stored
    // amount shown as "1.234,50" stays editable.
    for (QLineEdit *w : {TXTLIMITE, TXTJUROS, TXTLIMITECHEQUE, TXTJRDCHE, TXTSERVCH, TXTLIMITEDUPLICATA, TXTJRDUPLI})
        ui::filtros::somenteValor(w);
    ui::filtros::somenteDigitos(TXTSERVDUPLI);
    // Dates and the savings day are checked as the cursor leaves them (eventFilter).
    for (QWidget *w : std::initializer_list<QWidget *>{MSKABERTURABANCARIA, MSKDTICH, MSKDTFCH, MSKDTIDUPLI,
                                                        MSKDTFDUPLI, TXTDIAPOUPANCA})
        w->installEventFilter(this);
}

// The lists, the grid and the holder's panel, each under its own tag.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::ligarEscolhas()
{
    auto ligar = [this](QComboBox *cmb, int numero, const char *nome, void (FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::*f)()) {
        connect(cmb, &QComboBox::activated, this, [this, numero, nome, f] {
            guardar(numero, QString::fromLatin1(nome), [this, f] { (this->*f)(); });
        });
    };
    ligar(CMBOPCAO, proc::CMBOPCAO_Click, "CMBOPCAO_Click", &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBOPCAO_Click);
    ligar(CMBTIPO_CONTA, proc::CMBTIPO_CONTA_Click, "CMBTIPO_CONTA_Click",
          &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBTIPO_CONTA_Click);
    ligar(CMBESPECIE_CONTA, proc::CMBESPECIE_CONTA_Click, "CMBESPECIE_CONTA_Click",
          &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBESPECIE_CONTA_Click);
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(proc::CMBTIPORAZAO_Click, QStringLiteral("CMBTIPORAZAO_Click"),
                [this] { PAINEL->CMBTIPORAZAO_Click(); });
    });
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(proc::CMBRAZAOSOCIAL_Click, QStringLiteral("CMBRAZAOSOCIAL_Click"),
                [this] { PAINEL->CMBRAZAOSOCIAL_Click(); });
    });
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] {
        botao(Botao::BtCancelar)->show();
        BtConfirmar->show();
    });
    // A click on the holder chosen starts the choice again, while the holder is still being chosen.
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this](QLabel *rotulo) {
        if (!FRARAZAOSOCIAL->isEnabled() || LBLPROCESSO != modo::INCLUIR)
            return;
        const bool tipo = rotulo == LBLTIPORAZAO;
        guardar(tipo ? proc::LBLTIPORAZAO_Click : proc::LBLRAZAOSOCIAL_Click,
                tipo ? QStringLiteral("LBLTIPORAZAO_Click") : QStringLiteral("LBLRAZAOSOCIAL_Click"),
                [this] { LBLRAZAOSOCIAL_Click(); });
    });
    ligar(CMBBANCO_AGENCIA, proc::CMBBANCO_AGENCIA_Click, "CMBBANCO_AGENCIA_Click",
          &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBBANCO_AGENCIA_Click);
    ligar(CMBMOEDA, proc::CMBMOEDA_Click, "CMBMOEDA_Click", &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBMOEDA_Click);
    ligar(CMBOUTROS, proc::CMBOUTROS_Click, "CMBOUTROS_Click", &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBOUTROS_Click);
    connect(TXTCONTA, &QLineEdit::textChanged, this, [this] {
        guardar(proc::TXTCONTA_Change, QStringLiteral("TXTCONTA_Change"), [this] { botao(Botao::BTSALVAR)->show(); });
    });
    connect(GRIDDADOS, &QTableWidget::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });
    connect(BtConfirmar, &QPushButton::clicked, this, [this] {
        guardar(proc::BTCONFIRMAR_Click, QStringLiteral("BTCONFIRMAR_Click"),
                [this] { reiniciarEm(modo::SEL_TITULAR_CTA); });
    });
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::montarBotoes()
{
    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtImp, Botao::BtCancelar,
                    Botao::BTAJUDA, Botao::BTSAIR})
        botao(b);
    botao(Botao::BtImp)->hide();
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    linhaAcao()->addWidget(BTFECHAR);
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::btexcluir_Click, QStringLiteral("btexcluir_Click"), [this] { BtExcluir_Click(); });
    });
    connect(BTFECHAR, &QPushButton::clicked, this,
            [this] { guardar(proc::BTFECHAR_Click, QStringLiteral("BTFECHAR_Click"), [this] { BTFECHAR_Click(); }); });
}

bool FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::tipoBanco() const
{
    return tipoBancario(LBLIDtCTA);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::LIMPAR_CAMPOS()
{
    for (QLineEdit *w : {TXTPESQUISA, TXTCONTA, TXTJUROS, TXTLIMITE, TXTSERVCH, TXTSERVDUPLI, TXTJRDCHE, TXTJRDUPLI,
                         TXTLIMITECHEQUE, TXTLIMITEDUPLICATA})
        w->clear();
    for (QComboBox *c : {CMBTIPO_CONTA, CMBESPECIE_CONTA, CMBTIPORAZAO, CMBRAZAOSOCIAL, CMBOUTROS, CMBBANCO_AGENCIA,
                         CMBMOEDA, CMBOPCAO}) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->clearEditText();
    }
    LBLIDtCTA.clear();
    LBLIDeCTA.clear();
    LBLCRS.clear();
    LBLIDtRS.clear();
    // The bank of an account shown earlier must not reach the next one: a card
    // account is saved with bank data although no bank is asked for it.
    LBLcBCO.clear();
    for (QLabel *l : {LBLAGENCIA, LBLGERENTE, LBLTPMOEDA, LBLSIGLA, LBLENDERECO_AGENCIA, LBLTELAGENCIA, LBLBANCO, LBLNR_BCO})
        l->clear();
    for (ui::CaixaMascara *m : {MSKABERTURABANCARIA, MSKDTICH, MSKDTFCH, MSKDTIDUPLI, MSKDTFDUPLI})
        m->clear();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CARREGAR_COMBO()
{
    auto encher = [](QComboBox *c, const QStringList &itens) {
        const QString atual = c->currentText();
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(c->findText(atual));
    };
    if (LBLPROCESSO == modo::INFORMAR) {
        encher(CMBOPCAO, tiposConta());
    } else if (LBLPROCESSO == modo::SEL || LBLPROCESSO == modo::INCLUIR) {
        encher(CMBTIPO_CONTA, tiposConta());
        CMBOUTROS->clear();
        CMBOUTROS->addItems({QStringLiteral("DESCONTO DE CHEQUE"), QStringLiteral("DESCONTO DE DUPLICATA")});
        CMBOUTROS->setCurrentIndex(-1);
        encher(CMBMOEDA, nomesMoedas());
        if (tipoBanco())
            encher(CMBBANCO_AGENCIA, bancosAgencia());
    } else if (LBLPROCESSO == modo::SEL_TITULAR_CTA && tipoBanco()) {
        encher(CMBBANCO_AGENCIA, bancosAgencia());
    }
    if (LBLPROCESSO == modo::SEL_TITULAR_CTA)
        MOSTRAR_RAZAO();
}

QString FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::modoDoPasso(qint32 pse)
{
    return (pse == PASSO_INCLUIR ? modo::INCLUIR : modo::INFORMAR).toString();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_BOTOES()
{
    for (QWidget *w : std::initializer_list<QWidget *>{botao(Botao::BtCancelar), botao(Botao::BTSAIR),
                                                        botao(Botao::BTSALVAR), BTFECHAR, botao(Botao::BtAlterar),
                                                        botao(Botao::BtExcluir), botao(Botao::BtImp), BtConfirmar})
        w->hide();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == modo::INICIAR)
        return;
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO == modo::SEL) {
        botao(Botao::BtAlterar)->setVisible(PSE == PASSO_MANUTENCAO);
        botao(Botao::BtExcluir)->setVisible(PSE == PASSO_MANUTENCAO);
        BTFECHAR->setVisible(PSE == PASSO_ENCERRAR);
    } else if (LBLPROCESSO == modo::ALTERAR) {
        botao(Botao::BTSALVAR)->show();
    }
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRAGRID, FRACC, LBLAJUDA, CMBOPCAO, GRIDDADOS, TABGERAL,
                                                        FRABANCARIA, FRAMOEDA, FRASTATUS, FRABANCO, TABCONTA, FRACREDITO,
                                                        FRAPOUPANCA, FRAINVESTIMENTO, FRACARTAO_SEL, FRAOUTROS,
                                                        FRACHEQUE, FRADUPLICATA, FRARAZAOSOCIAL, FRATITULAR})
        w->hide();
    for (int i = 0; i < 3; ++i) {
        TABGERAL->setTabEnabled(i, false);
        TABCONTA->setTabEnabled(i, false);
    }
    const QString &m = LBLPROCESSO;
    if (m == u"INICIAR" || m == u"INFORMAR") {
        CMBSEL->setEnabled(m == u"INICIAR");
        GRIDDADOS->show();
        if (m == u"INICIAR") {
            LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES "));
            LBLAJUDA->show();
        } else {
            CMBOPCAO->show();
            FRAGRID->show();
            FRACC->setVisible(tipoBanco());
        }
        guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
        return;
    }
    if (m != u"INCLUIR" && m != u"SEL_TITULAR_CTA" && m != u"SEL" && m != u"ALTERAR")
        return;
    LBLAJUDA->show();
    TABGERAL->show();
    FRARAZAOSOCIAL->show();
    TABGERAL->setTabEnabled(2, true);
    if (m == u"INCLUIR") {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR"));
        FRARAZAOSOCIAL->setEnabled(true);
        FRATITULAR->show();
        CMBTIPO_CONTA->setEnabled(true);
        CMBESPECIE_CONTA->setEnabled(false);
        CMBTIPORAZAO->setEnabled(false);
        CMBRAZAOSOCIAL->setEnabled(false);
        TABGERAL->setCurrentIndex(2);
        return;
    }
    FRARAZAOSOCIAL->setEnabled(false);
    TABGERAL->setTabEnabled(0, true);
    FRABANCARIA->show();
    FRABANCARIA->setEnabled(m != u"SEL");
    FRAMOEDA->show();
    FRAMOEDA->setEnabled(m != u"SEL");
    FRASTATUS->setVisible(m != u"SEL_TITULAR_CTA");
    // The bank page: while creating only for the bank types, for a stored account always.
    const bool paginaBanco = m != u"SEL_TITULAR_CTA" || tipoBanco();
    if (paginaBanco) {
        TABGERAL->setTabEnabled(1, true);
        FRABANCO->show();
        TABCONTA->show();
        CMBBANCO_AGENCIA->setEnabled(m != u"SEL");
        const bool habilitar = m != u"SEL";
        if (LBLIDtCTA == u"1") {
            TABCONTA->setTabEnabled(0, true);
            FRACREDITO->show();
            FRACREDITO->setEnabled(habilitar);
            TABCONTA->setTabEnabled(2, true);
            FRAOUTROS->show();
            FRAOUTROS->setEnabled(true);
        } else if (LBLIDtCTA == u"2") {
            TABCONTA->setTabEnabled(0, true);
            FRAPOUPANCA->show();
            FRAPOUPANCA->setEnabled(habilitar);
        } else if (LBLIDtCTA == u"3") {
            TABCONTA->setTabEnabled(0, true);
            FRAINVESTIMENTO->show();
            FRAINVESTIMENTO->setEnabled(habilitar);
        } else if (LBLIDtCTA == u"7" && m == u"SEL") {
            TABCONTA->setTabEnabled(1, true);
            FRACARTAO_SEL->show();
        }
    }
    TABGERAL->setCurrentIndex(0);
    if (m == u"SEL") {
        if (PSE == PASSO_CONSULTAR)
            LBLAJUDA->setText(QStringLiteral("DADOS DA CONTA SELECIONADA "));
        else if (PSE == PASSO_MANUTENCAO)
            LBLAJUDA->setText(QStringLiteral(
                "DADOS DA CONTA SELECIONADA - TECLE ALTERAR PARA EDITAR E EXCLUIR PARA ELIMINAR A CONTA "));
        else if (PSE == PASSO_ENCERRAR)
            LBLAJUDA->setText(QStringLiteral("DADOS DA CONTA SELECIONADA - TECLE FECHAR PARA ENCERRAR A CONTA "));
    } else if (m == u"ALTERAR") {
        LBLAJUDA->setText(QStringLiteral("EDITE OS DADOS E TECLE SALVAR PARA EFETIVAR A SOLICITAÇÃO "));
    } else {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA CADASTRAR"));
        LBLPROCESSO = modo::INCLUIR.toString();
    }
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    LBLIDtCTA = QString::number(codigoTipoConta(CMBOPCAO->currentText()));
    FRACC->setVisible(tipoBanco());
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBTIPO_CONTA_Click()
{
    if (CMBTIPO_CONTA->currentText().isEmpty())
        return;
    LBLIDtCTA = QString::number(codigoTipoConta(CMBTIPO_CONTA->currentText()));
    CMBESPECIE_CONTA->setCurrentIndex(-1);
    LBLIDeCTA.clear();
    LBLIDtRS.clear();
    LBLCRS.clear();
    LBLCMZ.clear();
    CMBRAZAOSOCIAL->clear();
    CMBTIPORAZAO->clear();
    CMBRAZAOSOCIAL->setEnabled(false);
    CMBTIPORAZAO->setEnabled(false);
    CMBESPECIE_CONTA->clear();
    if (tipoBanco()) {
        CMBESPECIE_CONTA->addItems(ui::receber(especiesBancarias(), this));
        CMBESPECIE_CONTA->setCurrentIndex(-1);
        CMBTIPO_CONTA->setEnabled(true);
        CMBESPECIE_CONTA->setEnabled(true);
    } else {
        CMBESPECIE_CONTA->addItem(QStringLiteral("INTERNA"));
        CMBESPECIE_CONTA->setCurrentIndex(0);
        CMBESPECIE_CONTA_Click();
    }
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBESPECIE_CONTA_Click()
{
    if (CMBESPECIE_CONTA->currentText().isEmpty())
        return;
    LBLIDeCTA = QString::number(codigoEspecieConta(CMBESPECIE_CONTA->currentText()));
    CMBTIPORAZAO->clear();
    if (LBLIDeCTA == u"1") {
        CMBTIPORAZAO->addItems({QStringLiteral("FAMILIA"), QStringLiteral("SOCIO"), QStringLiteral("ASSOCIADO")});
        CMBTIPORAZAO->setCurrentIndex(1);
        CMBTIPORAZAO->setEnabled(true);
    } else if (LBLIDeCTA == u"2") {
        CMBTIPORAZAO->addItem(QStringLiteral("EMPRESA"));
    } else if (LBLIDeCTA == u"3") {
        CMBTIPORAZAO->addItem(QStringLiteral("FUNCIONARIO"));
        CMBTIPORAZAO->setEnabled(false);
    }
    PAINEL->CMBTIPORAZAO_Click();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBBANCO_AGENCIA_Click()
{
    if (CMBBANCO_AGENCIA->currentText().isEmpty())
        return;
    LBLcBCO = QString::number(codigoBanco(CMBBANCO_AGENCIA->currentText()));
    MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA();
    botao(Botao::BTSALVAR)->show();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBMOEDA_Click()
{
    if (CMBMOEDA->currentText().isEmpty())
        return;
    if (const auto m = moedaPorNome(CMBMOEDA->currentText())) {
        LBLcMO = m->cMO;
        LBLTPMOEDA->setText(m->TIPO_MOEDA);
        LBLSIGLA->setText(m->SIGLA);
    }
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBOUTROS_Click()
{
    if (CMBOUTROS->currentText().isEmpty())
        return;
    FRADUPLICATA->hide();
    FRACHEQUE->hide();
    FRACARTAO_SEL->hide();
    if (CMBOUTROS->currentText() == u"DESCONTO DE CHEQUE")
        FRACHEQUE->show();
    else if (CMBOUTROS->currentText() == u"DESCONTO DE DUPLICATA")
        FRADUPLICATA->show();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_RAZAO()
{
    guardar(proc::MOSTRAR_RAZAO, QStringLiteral("MOSTRAR_RAZAO"), [this] {
        const QString tipo = LBLTIPORAZAO->text().isEmpty() ? CMBTIPORAZAO->currentText() : LBLTIPORAZAO->text();
        RotulosTitular r = RotulosTitular::daTela(this);
        r.legendaDocumento = r.legendaInscricao = nullptr; // fixed captions on this screen
        if (const auto classe = MOSTRAR_TITULAR(tipo, LBLCRS, r, this))
            LBLCLASSE = *classe;
    });
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA()
{
    guardar(proc::MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA, QStringLiteral("MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA"),
            [this] {
                MOSTRAR_AGENCIA(LBLcBCO, {LBLAGENCIA, LBLGERENTE, LBLENDERECO_AGENCIA, LBLTELAGENCIA, LBLNR_BCO, LBLBANCO},
                                this);
            });
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::AJUSTAR_GRIDDADOS()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"cCTA", 800, A::CentroCentro},      {u"CONTA", 1800, A::EsquerdaCentro},
        {u"STATUS", 10000, A::EsquerdaCentro}, {u"NOME DO TITULAR", 5500, A::EsquerdaCentro},
        {u"AGENCIA", 1500, A::Geral},          {u"BANCO", 4000, A::CentroCentro}};
    GRIDDADOS->definirCabecalhos(std::span(colunas).first(tipoBanco() ? 6 : 3));
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CARREGA_GRIDDADOS()
{
    guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    const std::vector<ContaListada> contas = pesquisarContas(LBLIDtCTA, FRAGRID->texto(), FRAGRID->casamento());
    if (contas.empty()) {
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM REGISTRO"), QString(), this);
        return;
    }
    std::vector<QStringList> linhas;
    for (const ContaListada &c : contas) {
        QStringList celulas{QString::number(c.cCTA), c.NOME_CONTA, c.STATUS};
        if (tipoBanco())
            celulas << c.NOME_TITULAR << c.AGENCIA << c.FANTASIA_BANCO;
        linhas.push_back(celulas);
    }
    GRIDDADOS->adicionarLinhas(linhas);
    GRIDDADOS->definirLinhaAtual(GRIDDADOS->linhas() - 1);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    if (linha < 1)
        return;
    LBLcCTA = GRIDDADOS->texto(linha, 0);
    reiniciarEm(modo::SEL);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MOSTRAR_DADOS()
{
    const std::optional<ContaLida> conta = lerConta(LBLcCTA.toInt());
    if (conta) {
        const ContaLida &c = *conta;
        LBLIDtCTA = c.IDtCTA;
        CMBTIPO_CONTA->setCurrentIndex(CMBTIPO_CONTA->findText(c.TIPO_CONTA));
        LBLIDeCTA = c.IDeCTA;
        LBLIDtRS = c.IDtRS;
        CMBTIPORAZAO->clear();
        if (!c.TIPO_RS.isEmpty())
            CMBTIPORAZAO->addItem(c.TIPO_RS);
        LBLTIPORAZAO->setText(c.TIPO_RS);
        if (!c.cRS.isEmpty()) {
            LBLCRS = c.cRS;
            LBLRAZAOSOCIAL->setText(c.NOME_TITULAR);
        }
        if (!c.cBCO.isEmpty())
            LBLcBCO = c.cBCO;
        if (c.DT_ABERTURA)
            MSKABERTURABANCARIA->setText(texto::FORMATAR_DATA(*c.DT_ABERTURA));
        TXTLIMITE->setText(dinheiroTela(c.vLIMITE));
        TXTJUROS->setText(taxaTela(c.TXJR_CHE));
        TXTCONTA->setText(c.NOME_CONTA.value_or(QString()));
        TXTDV_CTA->setText(c.DV_CTA.value_or(QString()));
        LBLNR_BCO->setText(c.NR_BCO);
        CMBBANCO_AGENCIA->setCurrentIndex(-1);
        CMBBANCO_AGENCIA->clearEditText();
        LBLcMO = c.cMO;
        CMBMOEDA->setCurrentIndex(CMBMOEDA->findText(c.MOEDA_ORIGINAL));
        LBLTPMOEDA->setText(c.TIPO_MOEDA);
        LBLSIGLA->setText(c.SIGLA);
        LBLSPS->setText(c.SPS);
        LBLSTATUS->setText(c.STATUS);
        if (LBLIDtCTA == u"2")
            TXTDIAPOUPANCA->setText(c.DIA);
        if (LBLIDtCTA == u"1") {
            // The facilities as stored, so that a change writes what the user saw.
            guardar(proc::MOSTRAR_OUTROS, QStringLiteral("MOSTRAR_OUTROS"), [this, &c] {
                auto mostrar = [](const FacilidadeLida &f, QRadioButton *sim, QRadioButton *nao, QGroupBox *contrato,
                                  ui::CaixaMascara *ini, ui::CaixaMascara *fim, QLineEdit *juros, QLineEdit *serv,
                                  QLineEdit *limite) {
                    const bool naoContratada = f.flag == u"NAO" || f.flag == u"NÃO";
                    (naoContratada ? nao : sim)->setChecked(true);
                    contrato->setVisible(!naoContratada);
                    ini->setText(dataTela(f.inicio));
                    fim->setText(dataTela(f.fim));
                    juros->setText(taxaTela(f.juros));
                    serv->setText(taxaTela(f.servico));
                    limite->setText(dinheiroTela(f.limite));
                };
                mostrar(c.cheque, OPTCADCHSIM, OPTCADCHNAO, FRACONTRATOCH, MSKDTICH, MSKDTFCH, TXTJRDCHE, TXTSERVCH,
                        TXTLIMITECHEQUE);
                mostrar(c.duplicata, OPTDUPLISIM, OPTDUPLINAO, FRACONTRATODUPLI, MSKDTIDUPLI, MSKDTFDUPLI, TXTJRDUPLI,
                        TXTSERVDUPLI, TXTLIMITEDUPLICATA);
            });
        }
    }
    MOSTRAR_RAZAO();
    MOSTRAR_SIS_RS_INSTITUICAO_FINANCEIRA();
    if (conta && !conta->NR_BCO.isEmpty())
        CMBBANCO_AGENCIA->setEditText(conta->FANTASIA_BANCO);
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CONSISTE()
{
    if (LBLPROCESSO != modo::INCLUIR && LBLPROCESSO != modo::ALTERAR)
        return std::nullopt;
    const QString titulo = QStringLiteral("ATENÇÂO");
    auto avisar = [&](const QString &texto, QWidget *controle) {
        ui::Mensagens::atual().mostrar(this, texto, titulo, ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
        controle->setFocus();
    };
    // The first two are told and the checks go on.
    bool falhou = false;
    if (TXTCONTA->text().isEmpty()) {
        avisar(QStringLiteral("FAVOR INFORMAR O NUMERO DA CONTA  !"), TXTCONTA);
        falhou = true;
    }
    if (tipoBanco() && TXTDV_CTA->text().isEmpty()) {
        avisar(QStringLiteral("FAVOR INFORMAR O NUMERO DIGITO VERIFICADOR DA CONTA  !"), TXTDV_CTA);
        falhou = true;
    }
    auto parar = [&](const QString &texto, QWidget *controle) {
        return ui::Inconsistencia{texto, controle, titulo};
    };
    if (MSKABERTURABANCARIA->vazia())
        return parar(QStringLiteral("FAVOR INFORMAR A DATA DE ABERTURA DA CONTA !"), MSKABERTURABANCARIA);
    if (CMBMOEDA->currentText().isEmpty()) {
        CMBMOEDA->setEnabled(true);
        return parar(QStringLiteral("FAVOR INFORMAR A  MOEDA  !"), CMBMOEDA);
    }
    if (tipoBanco() && CMBBANCO_AGENCIA->currentText().isEmpty())
        return parar(QStringLiteral("FAVOR INFORMAR A  INSTITUIÇÃO FINANCEIRA !"), CMBBANCO_AGENCIA);
    if (LBLIDtCTA == u"2" && TXTDIAPOUPANCA->text().isEmpty())
        return parar(QStringLiteral("FAVOR INFORMAR O DIA DE APLICAÇÃO DA POUPANÇA  !"), TXTDIAPOUPANCA);
    if (LBLIDtCTA == u"2") {
        bool ok = false;
        const int dia = TXTDIAPOUPANCA->text().toInt(&ok);
        if (!ok || dia < 1 || dia > 31)
            return parar(QStringLiteral("O DIA INFORMADO NÃO E VÁLIDO"), TXTDIAPOUPANCA);
    }
    // Amounts and rates that can be read as numbers: at most one comma.
    auto dinheiroRuim = [](QLineEdit *w) { return !w->text().isEmpty() && !texto::Dinheiro::doBrasil(w->text()); };
    auto taxaRuim = [](QLineEdit *w) { return !w->text().isEmpty() && !texto::Taxa::doBrasil(w->text()); };
    QList<QLineEdit *> dinheiros{TXTLIMITE};
    QList<QLineEdit *> taxas{TXTJUROS};
    if (LBLIDtCTA == u"1") {
        if (OPTCADCHSIM->isChecked()) {
            dinheiros << TXTLIMITECHEQUE;
            taxas << TXTJRDCHE << TXTSERVCH;
        }
        if (OPTDUPLISIM->isChecked()) {
            dinheiros << TXTLIMITEDUPLICATA;
            taxas << TXTJRDUPLI << TXTSERVDUPLI;
        }
    }
    for (QLineEdit *w : dinheiros)
        if (dinheiroRuim(w))
            return parar(kValorInvalido, w);
    for (QLineEdit *w : taxas)
        if (taxaRuim(w))
            return parar(kValorInvalido, w);
    if (falhou)
        return ui::Inconsistencia::jaMostrada(TXTCONTA->text().isEmpty() ? static_cast<QWidget *>(TXTCONTA) : TXTDV_CTA);
    return std::nullopt;
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::ATUALIZAR_STATUS_ARVENTIS()
{
    guardar(proc::ATUALIZAR_STATUS_ARVENTIS, QStringLiteral("ATUALIZAR_STATUS_ARVENTIS"), [this] {
        if (PSE == PASSO_INCLUIR)
            LBLSPS_NEW = QStringLiteral("785");
        else if (PSE == PASSO_ENCERRAR)
            LBLSPS_NEW = QStringLiteral("786");
    });
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    ContaMovimento c;
    c.inclusao = LBLPROCESSO == modo::INCLUIR;
    c.cCTA = LBLcCTA.toInt();
    c.IDtCTA = LBLIDtCTA;
    c.IDeCTA = LBLIDeCTA;
    c.IDtRS = LBLIDtRS;
    c.cRS = LBLCRS;
    c.cMO = LBLcMO;
    c.cBCO = LBLcBCO;
    c.NOME_CONTA = TXTCONTA->text();
    c.DV_CTA = TXTDV_CTA->text();
    c.DT_ABERTURA = dataDaCaixa(MSKABERTURABANCARIA);
    c.SPS_NEW = LBLSPS_NEW;
    c.CUS = sessao().CUS;
    c.fisica = OPTFISICA->isChecked();
    c.limite = texto::Dinheiro::doBrasil(TXTLIMITE->text());
    c.juros = texto::Taxa::doBrasil(TXTJUROS->text());
    if (!TXTDIAPOUPANCA->text().isEmpty())
        c.diaPoupanca = TXTDIAPOUPANCA->text().toInt();
    auto facilidade = [](QRadioButton *sim, ui::CaixaMascara *ini, ui::CaixaMascara *fim, QLineEdit *juros,
                         QLineEdit *serv, QLineEdit *limite) {
        FacilidadeDesconto f;
        f.contratada = sim->isChecked();
        f.inicio = dataDaCaixa(ini);
        f.fim = dataDaCaixa(fim);
        f.juros = texto::Taxa::doBrasil(juros->text());
        f.servico = texto::Taxa::doBrasil(serv->text());
        f.limite = texto::Dinheiro::doBrasil(limite->text());
        return f;
    };
    c.cheque = facilidade(OPTCADCHSIM, MSKDTICH, MSKDTFCH, TXTJRDCHE, TXTSERVCH, TXTLIMITECHEQUE);
    c.duplicata = facilidade(OPTDUPLISIM, MSKDTIDUPLI, MSKDTFDUPLI, TXTJRDUPLI, TXTSERVDUPLI, TXTLIMITEDUPLICATA);
    std::optional<db::Aviso> recusa;
    guardar(proc::GRAVAR_FIN_CONTA, QStringLiteral("GRAVAR_FIN_CONTA"), [this, &c, &recusa] {
        const db::ComAviso<qint32> r = GRAVAR_CONTA_MOVIMENTO(c);
        recusa = r.aviso;
        if (!recusa)
            LBLcCTA = QString::number(r.valor);
    });
    if (recusa) {
        ui::mostrarAviso(*recusa, this);
        return;
    }
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BtAlterar_Click()
{
    reiniciarEm(modo::ALTERAR);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BtExcluir_Click()
{
    LBLPROCESSO = modo::EXCLUIR.toString();
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE EXCLUIR ESSA CONTA ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    if (!ui::aceitar(EXCLUIR_CONTA_MOVIMENTO(LBLcCTA.toInt()), this))
        return;
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BTFECHAR_Click()
{
    LBLPROCESSO = modo::FECHAR.toString();
    if (!ui::PERGUNTAR(QStringLiteral("DESEJA REALMENTE ENCERRAR ESSA CONTA ?"), QStringLiteral("ATENÇÃO !"), this))
        return;
    ATUALIZAR_STATUS_ARVENTIS();
    if (!ui::aceitar(ENCERRAR_CONTA_MOVIMENTO(LBLcCTA.toInt(), LBLSPS_NEW.toInt()), this))
        return;
    reiniciarEm(modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu menu(QStringLiteral("MENU"), this);
    menu.setObjectName(QStringLiteral("MNU_CADFICHA"));
    QAction *caixa = menu.addAction(QStringLiteral("CADASTRAR CAIXA "));
    caixa->setObjectName(QStringLiteral("MNU_CADCAIXA"));
    if (menu.exec(e->globalPos()) == caixa)
        guardar(proc::MNU_CADCAIXA_Click, QStringLiteral("MNU_CADCAIXA_Click"), [this] { MNU_CADCAIXA_Click(); });
}

bool FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::eventFilter(QObject *alvo, QEvent *e)
{
    // Leaving a date or the savings day checks it; switching windows or opening a
    // list is not leaving the box.
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            aoSair(alvo);
    }
    return ui::Tela::eventFilter(alvo, e);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::aoSair(QObject *caixa)
{
    if (caixa == TXTDIAPOUPANCA) {
        guardar(proc::TXTDIAPOUPANCA_LostFocus, QStringLiteral("TXTDIAPOUPANCA_LostFocus"),
                [this] { consistirDiaPoupanca(); });
        return;
    }
    const struct {
        ui::CaixaMascara *caixa;
        int numero;
        const char *nome;
    } datas[] = {{MSKABERTURABANCARIA, proc::MSKABERTURABANCARIA_LostFocus, "MSKABERTURABANCARIA_LostFocus"},
                 {MSKDTFCH, proc::MSKDTFCH_LostFocus, "MSKDTFCH_LostFocus"},
                 {MSKDTFDUPLI, proc::MSKDTFDUPLI_LostFocus, "MSKDTFDUPLI_LostFocus"},
                 {MSKDTICH, proc::MSKDTICH_LostFocus, "MSKDTICH_LostFocus"},
                 {MSKDTIDUPLI, proc::MSKDTIDUPLI_LostFocus, "MSKDTIDUPLI_LostFocus"}};
    for (const auto &d : datas)
        if (caixa == d.caixa)
            guardar(d.numero, QString::fromLatin1(d.nome), [this, &d] { consistirDataAoSair(d.caixa); });
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::consistirDataAoSair(ui::CaixaMascara *caixa)
{
    if (caixa->vazia())
        return;
    // Opening and facility start dates may not lie ahead; facility end dates may not lie behind.
    const bool fim = caixa == MSKDTFCH || caixa == MSKDTFDUPLI;
    const bool aceita = fim ? ui::CONSISTIR_DATA_LANCAMENTO(caixa->texto(), sessao().data)
                             : ui::CONSISTIR_DATA_PASSADA(caixa->texto(), sessao().data);
    if (aceita)
        return;
    caixa->clear();
    caixa->setFocus();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::consistirDiaPoupanca()
{
    const QString t = TXTDIAPOUPANCA->text();
    if (t.isEmpty())
        return;
    // The number at the start of the text; text without one counts as 0.
    qsizetype n = 0;
    while (n < t.size() && t.at(n) >= u'0' && t.at(n) <= u'9')
        ++n;
    const int dia = n == 0 ? 0 : t.left(std::min<qsizetype>(n, 3)).toInt();
    if (dia >= 1 && dia <= 31)
        return;
    ui::MSG(QStringLiteral("O DIA INFORMADO NÃO E VÁLIDO"), QString(), this);
    TXTDIAPOUPANCA->clear();
    TXTDIAPOUPANCA->setFocus();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::LBLRAZAOSOCIAL_Click()
{
    FRARAZAOSOCIAL->show();
    PAINEL->reiniciarEscolha();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BTAJUDA_Click()
{
    // Nothing is handed to the help window but this screen's title.
    ui::abrirAjuda(sessao(), QStringLiteral("CADASTRO CTAMOVIMENTO"), this);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MNU_CADCAIXA_Click()
{
    abrirFinanceiroFrmCadastroCaixa(sessao(), this);
}

void abrirFinanceiroFrmCadastroCtaMovimento(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
