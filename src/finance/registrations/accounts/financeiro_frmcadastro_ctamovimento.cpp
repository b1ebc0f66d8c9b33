/*
 * Builds the account registration screen and connects its controls. The constructor creates the
 * widgets, then lays out the search and three pages (account, bank, holder), and last sets the key
 * rules, the choice handlers and the buttons. Choices and clicks run through guardar with a
 * procedure number and name before they reach their method. PAINEL holds the choice of the holder,
 * and several members of this screen are taken from it. The mode in LBLPROCESSO and the account
 * type in LBLIDtCTA decide what a click or a search may do.
 */
#include "finance/registrations/accounts/financeiro_frmcadastro_ctamovimento.h"

#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/superficie.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/accounts/ctamovimento_comum.h"
#include "finance/registrations/accounts/financeiro_frmcadastro_caixa.h"
#include "finance/registrations/accounts/fonte_titular.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFont>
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
namespace kit = ui::kit;
using namespace ctamovimento;

// Members are initialised in the order the class declares them, not in the order of this list.
// Those taken from FRAGRID and PAINEL, such as TXTPESQUISA, CMBRAZAOSOCIAL and LBLIDtRS, need
// these two to be declared first.
FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 43, sessao, pai),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      CMBOPCAO(kit::lista(this, "CMBOPCAO")),
      FRAGRID(new ui::QuadroBusca(QStringLiteral("CONTA"), ui::QuadroBusca::Nenhum, this)),
      FRACC(kit::quadro(this, "FRACC", QStringLiteral("CONTA"))),
      OPTJURIDICA(kit::opcao(this, "OPTJURIDICA", QStringLiteral("JURIDICA"))),
      OPTFISICA(kit::opcao(this, "OPTFISICA", QStringLiteral("FISICA"))),
      TXTPESQUISA(FRAGRID->TXTPESQUISA),
      OPTQQPARTE(FRAGRID->OPTQQPARTE),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRABANCARIA(kit::quadro(this, "FRABANCARIA", QStringLiteral("CONTA BANCARIA"))),
      TXTCONTA(kit::caixa(this, "TXTCONTA")),
      TXTDV_CTA(kit::caixa(this, "TXTDV_CTA")),
      MSKABERTURABANCARIA(kit::caixaMascara(this, "MSKABERTURABANCARIA")),
      FRASTATUS(kit::quadro(this, "FRASTATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      LBLSPS(kit::rotulo(this, "LBLSPS")),
      LBLSTATUS(kit::rotulo(this, "LBLSTATUS")),
      FRAMOEDA(kit::quadro(this, "FRAMOEDA", QStringLiteral("MOEDA"))),
      CMBMOEDA(kit::lista(this, "CMBMOEDA")),
      LBLTPMOEDA(kit::rotulo(this, "LBLTPMOEDA")),
      LBLSIGLA(kit::rotulo(this, "LBLSIGLA")),
      FRABANCO(kit::quadro(this, "FRABANCO")),
      CMBBANCO_AGENCIA(kit::lista(this, "CMBBANCO_AGENCIA")),
      LBLBANCO(kit::rotulo(this, "LBLBANCO")),
      LBLNR_BCO(kit::rotulo(this, "LBLNR_BCO")),
      LBLAGENCIA(kit::rotulo(this, "LBLAGENCIA")),
      LBLGERENTE(kit::rotulo(this, "LBLGERENTE")),
      LBLENDERECO_AGENCIA(kit::rotulo(this, "LBLENDERECO_AGENCIA")),
      LBLTELAGENCIA(kit::rotulo(this, "LBLTELAGENCIA")),
      TABCONTA(nomeado(new QTabWidget(this), "TABCONTA")),
      FRACREDITO(kit::quadro(this, "FRACREDITO", QStringLiteral("LIMITE DE CREDITO"))),
      TXTLIMITE(kit::caixa(this, "TXTLIMITE")),
      TXTJUROS(kit::caixa(this, "TXTJUROS")),
      FRAPOUPANCA(kit::quadro(this, "FRAPOUPANCA", QStringLiteral("POUPANÇA"))),
      TXTDIAPOUPANCA(kit::caixa(this, "TXTDIAPOUPANCA")),
      FRAINVESTIMENTO(kit::quadro(this, "FRAINVESTIMENTO", QStringLiteral("INVESTIMENTO"))),
      FRACARTAO_SEL(kit::quadro(this, "FRACARTAO_SEL", QStringLiteral("CARTAO DE CREDITO :"))),
      FRAOUTROS(kit::quadro(this, "FRAOUTROS")),
      CMBOUTROS(kit::lista(this, "CMBOUTROS")),
      FRACHEQUE(kit::quadro(this, "FRACHEQUE", QStringLiteral("DESCONTO DE CHEQUE"))),
      OPTCADCHSIM(kit::opcao(this, "OPTCADCHSIM", QStringLiteral("SIM"))),
      OPTCADCHNAO(kit::opcao(this, "OPTCADCHNAO", QStringLiteral("NÃO"))),
      FRACONTRATOCH(kit::quadro(this, "FRACONTRATOCH", QStringLiteral("INFORMAÇOES DO CONTRATO"))),
      MSKDTICH(kit::caixaMascara(this, "MSKDTICH")),
      MSKDTFCH(kit::caixaMascara(this, "MSKDTFCH")),
      TXTLIMITECHEQUE(kit::caixa(this, "TXTLIMITECHEQUE")),
      TXTJRDCHE(kit::caixa(this, "TXTJRDCHE")),
      TXTSERVCH(kit::caixa(this, "TXTSERVCH")),
      FRADUPLICATA(kit::quadro(this, "FRADUPLICATA", QStringLiteral("DESCONTO DE DUPLICATA"))),
      OPTDUPLISIM(kit::opcao(this, "OPTDUPLISIM", QStringLiteral("SIM"))),
      OPTDUPLINAO(kit::opcao(this, "OPTDUPLINAO", QStringLiteral("NÃO"))),
      FRACONTRATODUPLI(kit::quadro(this, "FRACONTRATODUPLI", QStringLiteral("INFORMAÇOES DO CONTRATO"))),
      MSKDTIDUPLI(kit::caixaMascara(this, "MSKDTIDUPLI")),
      MSKDTFDUPLI(kit::caixaMascara(this, "MSKDTFDUPLI")),
      TXTLIMITEDUPLICATA(kit::caixa(this, "TXTLIMITEDUPLICATA")),
      TXTJRDUPLI(kit::caixa(this, "TXTJRDUPLI")),
      TXTSERVDUPLI(kit::caixa(this, "TXTSERVDUPLI")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      PAINEL(new partes::PainelParte(sessao, fonteTitular(), partes::PainelParte::Exibicao::Conjunta, this)),
      LBLRAZAOSOCIAL(PAINEL->LBLRAZAOSOCIAL),
      LBLTIPORAZAO(PAINEL->LBLTIPORAZAO),
      LBLENDERECO(kit::rotulo(this, "LBLENDERECO")),
      LBLNUMERO(kit::rotulo(this, "LBLNUMERO")),
      LBLCOMPLEMENTO(kit::rotulo(this, "LBLCOMPLEMENTO")),
      LBLBAIRRO(kit::rotulo(this, "LBLBAIRRO")),
      LBLCIDADE(kit::rotulo(this, "LBLCIDADE")),
      LBLUFDESTINO(kit::rotulo(this, "LBLUFDESTINO")),
      LBLCEP(kit::rotulo(this, "LBLCEP")),
      LBLddd(kit::rotulo(this, "LBLddd")),
      LBLTELEFONE(kit::rotulo(this, "LBLTELEFONE")),
      LBLEMAIL(kit::rotulo(this, "LBLEMAIL")),
      LBLCNPJCPF(kit::rotulo(this, "LBLCNPJCPF")),
      LBLIERG(kit::rotulo(this, "LBLIERG")),
      FRATITULAR(nomeado(PAINEL->FRARAZAO, "FRATITULAR")),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA")),
      CMBESPECIE_CONTA(kit::lista(this, "CMBESPECIE_CONTA")),
      CMBTIPORAZAO(PAINEL->CMBTIPORAZAO),
      CMBRAZAOSOCIAL(PAINEL->CMBRAZAOSOCIAL),
      BTFECHAR(kit::botao(this, "BTFECHAR", QStringLiteral("FECHAR"))),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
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
    // Top left, 12000 x 9000 twips.
    move(0, 0);
    // Twips are 1440 to the inch. At 96 pixels to the inch that is 15 twips a pixel, so 12000 x
    // 9000 comes to 800 x 600.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // The two inserts depend on their order: the option list takes index 1, then the help line
    // goes in behind it at index 2.
    linhaAcao()->insertWidget(1, CMBOPCAO);
    linhaAcao()->insertWidget(2, LBLAJUDA);
    emoldurarAcao(QStringLiteral("SELECIONE A OPÇÃO"));
    // Three option groups: all the options are born children of the window, so
    // each group is made explicit or the last one checked would clear the others.
    for (const auto &grupo :
         {QList<QRadioButton *>{OPTJURIDICA, OPTFISICA}, QList<QRadioButton *>{OPTCADCHSIM, OPTCADCHNAO},
          QList<QRadioButton *>{OPTDUPLISIM, OPTDUPLINAO}}) {
        // A button group is exclusive by default, so checking one option clears only its own
        // partner. The window owns the group and deletes it.
        auto *g = new QButtonGroup(this);
        for (QRadioButton *o : grupo)
            g->addButton(o);
        // Starts with JURIDICA and with SIM for both discounts. This runs before montarBanco
        // connects the SIM options, so it does not itself show or hide a contract frame.
        grupo.first()->setChecked(true);
    }

    // Places the search controls inside FRAGRID, which is added to the window's layout further
    // down.
    montarPesquisa();
    LBLTIPORAZAO->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
    LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    // The order of these calls fixes the page numbers: account 0, bank 1 and holder 2.
    TABGERAL->addTab(montarConta(), QStringLiteral("Conta Movimento"));
    TABGERAL->addTab(montarBanco(), QStringLiteral("Banco"));
    TABGERAL->addTab(montarTitular(), QStringLiteral("Titular Conta"));

    // The local variable hides the method of the same name, hence the explicit this.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAGRID);
    // Grid and tabs have the same stretch, so they share the height when both are visible. When
    // one is hidden the other takes its room.
    corpo->addWidget(GRIDDADOS, 1);
    corpo->addWidget(TABGERAL, 1);

    // The menu is not attached to a button or a menu bar; contextMenuEvent opens it.
    MNU_CADFICHA = nomeado(new QMenu(QStringLiteral("MENU"), this), "MNU_CADFICHA");
    QAction *caixa = MNU_CADFICHA->addAction(QStringLiteral("CADASTRAR CAIXA "));
    caixa->setObjectName(QStringLiteral("MNU_CADCAIXA"));
    // The register screen opened from here is a window of its own and leaves the account on this
    // one untouched.
    connect(caixa, &QAction::triggered, this, [this] {
        guardar(proc::MNU_CADCAIXA_Click, QStringLiteral("MNU_CADCAIXA_Click"), [this] { MNU_CADCAIXA_Click(); });
    });

    // These three work on widgets already created and laid out; they add behaviour and do not move
    // the pages' contents.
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
    // Column 4 over two rows sets the holder kind beside the search controls of the frame's own
    // grid.
    FRAGRID->grade()->addWidget(FRACC, 0, 4, 2, 1);
    TXTPESQUISA->setMaxLength(15); // NOME_CONTA
    // The screen makes no key a capital: the search takes its text as typed.
    FRAGRID->definirMaiusculas(false);
    // Only Enter starts a search here; a change of the text alone is not connected. Without an
    // account type in LBLIDtCTA nothing is searched: the user is told and sent to CMBOPCAO to
    // choose one.
    connect(FRAGRID, &ui::QuadroBusca::enterPressionado, this, [this] {
        guardar(proc::TXTPESQUISA_KeyPress, QStringLiteral("TXTPESQUISA_KeyPress"), [this] {
            if (LBLIDtCTA.isEmpty()) {
                ui::MSG(QStringLiteral("POR FAVOR SELECIONE UM TIPO DE CONTA QUE DESEJA PESQUISAR"), QString(), this);
                CMBOPCAO->setFocus();
                return;
            }
            // The loading has a tag of its own inside the key's tag, so a failure in it is
            // recorded as the loading's.
            guardar(proc::CARREGA_GRIDDADOS, QStringLiteral("CARREGA_GRIDDADOS"), [this] { CARREGA_GRIDDADOS(); });
        });
    });
}

// Page 0: the account's identification, opening, status and currency.
QWidget *FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::montarConta()
{
    // The same 15 characters that the caption beside the box announces.
    TXTCONTA->setMaxLength(15);
    TXTDV_CTA->setMaxLength(2);
    // Two-character boxes sized to their content, not stretched across the frame.
    for (QLineEdit *w : {TXTDV_CTA, TXTDIAPOUPANCA})
        w->setMaximumWidth(w->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    // The layouts take over the boxes, which were created as children of the window, so they
    // follow their frame when it is hidden or disabled.
    auto *fb = new QGridLayout(FRABANCARIA);
    fb->addWidget(kit::legenda(this, QStringLiteral("IDENTIFICAÇÃO DA CONTA -15 Carateres")), 0, 0);
    fb->addWidget(TXTCONTA, 0, 1);
    fb->addWidget(kit::legenda(this, QStringLiteral("DV")), 0, 2);
    fb->addWidget(TXTDV_CTA, 0, 3);
    fb->addWidget(kit::legenda(this, QStringLiteral("ABERTURA")), 1, 0);
    fb->addWidget(MSKABERTURABANCARIA, 1, 1);
    auto *fs = new QHBoxLayout(FRASTATUS);
    fs->addWidget(LBLSPS);
    // The status text gets the spare width, and the code before it keeps its own size.
    fs->addWidget(LBLSTATUS, 1);
    auto *fmo = new QGridLayout(FRAMOEDA);
    fmo->addWidget(CMBMOEDA, 0, 0, 1, 2);
    fmo->addWidget(kit::legenda(this, QStringLiteral("TIPO DE MOEDA:")), 1, 0);
    fmo->addWidget(LBLTPMOEDA, 1, 1);
    fmo->addWidget(kit::legenda(this, QStringLiteral("SIGLA :")), 2, 0);
    fmo->addWidget(LBLSIGLA, 2, 1);
    // The page is handed back without being added to the tabs; the constructor does that and so
    // decides its place.
    auto *p0 = new QWidget(TABGERAL);
    auto *l0 = new QVBoxLayout(p0);
    l0->addWidget(FRABANCARIA);
    l0->addWidget(FRASTATUS);
    l0->addWidget(FRAMOEDA);
    // Takes the height left over, so the three frames stay at the top instead of spreading out.
    l0->addStretch(1);
    return p0;
}

// Page 1: the bank and the details of each kind of bank account.
QWidget *FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::montarBanco()
{
    // A stored account shows its bank by the central bank's trade name, which is not
    // an entry of the list: the box shows any text, but only an entry can be chosen.
    CMBBANCO_AGENCIA->setEditable(true);
    // Works only after setEditable above, since lineEdit() is null until then. Read-only blocks
    // typing, but code can still set a text that is not in the list.
    CMBBANCO_AGENCIA->lineEdit()->setReadOnly(true);
    // Keeps a text shown in the box from ever being added to the list as a bank to choose.
    CMBBANCO_AGENCIA->setInsertPolicy(QComboBox::NoInsert);
    auto *fbc = new QGridLayout(FRABANCO);
    fbc->addWidget(kit::legenda(this, QStringLiteral("BANCO:")), 0, 0);
    fbc->addWidget(CMBBANCO_AGENCIA, 0, 1, 1, 3);
    fbc->addWidget(kit::legenda(this, QStringLiteral("INSTITUIÇÃO FINANCEIRA:")), 1, 0);
    fbc->addWidget(LBLNR_BCO, 1, 1);
    fbc->addWidget(LBLBANCO, 1, 2, 1, 2);
    fbc->addWidget(kit::legenda(this, QStringLiteral("AGENCIA.:")), 2, 0);
    fbc->addWidget(LBLAGENCIA, 2, 1);
    fbc->addWidget(kit::legenda(this, QStringLiteral("GERENTE:")), 2, 2);
    fbc->addWidget(LBLGERENTE, 2, 3);
    fbc->addWidget(kit::legenda(this, QStringLiteral("ENDEREÇO:")), 3, 0);
    fbc->addWidget(LBLENDERECO_AGENCIA, 3, 1, 1, 3);
    fbc->addWidget(kit::legenda(this, QStringLiteral("FONE:")), 4, 0);
    fbc->addWidget(LBLTELAGENCIA, 4, 1);
    // The last column holds the manager and the end of the wide fields, so it takes the extra
    // width.
    fbc->setColumnStretch(3, 1);
    // A stored amount is shown with its thousands points: the box must hold it whole.
    for (QLineEdit *w :
         {TXTLIMITE, TXTLIMITECHEQUE, TXTJRDCHE, TXTSERVCH, TXTLIMITEDUPLICATA, TXTJRDUPLI, TXTSERVDUPLI})
        w->setMaxLength(ui::filtros::LARGURA_VALOR);
    // The overdraft rate takes ten characters, room for any rate a bank charges
    // even as shown with its points.
    TXTJUROS->setMaxLength(10);
    // Two digits are enough for a day of the month. The length does not bound the value, for 45
    // also fits; the box is checked when the cursor leaves it.
    TXTDIAPOUPANCA->setMaxLength(2);
    auto *fcr = new QGridLayout(FRACREDITO);
    fcr->addWidget(kit::legenda(this, QStringLiteral("VALOR LIMITE:")), 0, 0);
    fcr->addWidget(TXTLIMITE, 0, 1);
    fcr->addWidget(kit::legenda(this, QStringLiteral("TAXA DE JUROS:")), 1, 0);
    fcr->addWidget(TXTJUROS, 1, 1);
    fcr->addWidget(kit::legenda(this, QStringLiteral("%")), 1, 2);
    auto *fpo = new QGridLayout(FRAPOUPANCA);
    fpo->addWidget(kit::legenda(this, QStringLiteral("DIA DA APLICAÇÃO:")), 0, 0);
    fpo->addWidget(TXTDIAPOUPANCA, 0, 1);
    // Credit limit, savings and investment share one page, stacked in frames that can be shown
    // separately.
    auto *pd = new QWidget(TABCONTA);
    auto *lpd = new QVBoxLayout(pd);
    lpd->addWidget(FRACREDITO);
    lpd->addWidget(FRAPOUPANCA);
    lpd->addWidget(FRAINVESTIMENTO);
    // Keeps the frames at the top, also when one of them is hidden.
    lpd->addStretch(1);
    auto *pc = new QWidget(TABCONTA);
    (new QVBoxLayout(pc))->addWidget(FRACARTAO_SEL);
    // Cheque and duplicate discounts have the same fields, so one builder lays out both. The last
    // three parameters have the same type: swapping limit, interest and service would still
    // compile but put boxes under wrong captions.
    auto montarFacilidade = [this](QGroupBox *fra, QRadioButton *sim, QRadioButton *nao, QGroupBox *contrato,
                                   ui::CaixaMascara *ini, ui::CaixaMascara *fim, QLineEdit *limite, QLineEdit *juros,
                                   QLineEdit *serv) {
        auto *l = new QGridLayout(fra);
        l->addWidget(kit::legenda(this, QStringLiteral("CADASTRADO")), 0, 0);
        l->addWidget(sim, 0, 1);
        l->addWidget(nao, 0, 2);
        // The contract takes the full width under the yes and no options, so it can disappear
        // without moving them.
        l->addWidget(contrato, 1, 0, 1, 4);
        auto *c = new QGridLayout(contrato);
        c->addWidget(kit::legenda(this, QStringLiteral("INICIO")), 0, 0);
        c->addWidget(ini, 0, 1);
        c->addWidget(kit::legenda(this, QStringLiteral("FIM")), 0, 2);
        c->addWidget(fim, 0, 3);
        c->addWidget(kit::legenda(this, QStringLiteral("LIMITE CREDITO")), 1, 0);
        c->addWidget(limite, 1, 1);
        c->addWidget(kit::legenda(this, QStringLiteral("JUROS")), 1, 2);
        c->addWidget(juros, 1, 3);
        c->addWidget(kit::legenda(this, QStringLiteral("SERV")), 2, 0);
        c->addWidget(serv, 2, 1);
        // SIM alone drives the contract: choosing NÃO unchecks SIM through their button group,
        // which emits toggled(false) and hides the frame. The signal also comes when code changes
        // the option, so showing a stored account keeps the frame in step.
        connect(sim, &QRadioButton::toggled, contrato, &QWidget::setVisible);
    };
    // Both calls pass option pair, contract frame, start, end, limit, interest and service, in
    // that order.
    montarFacilidade(FRACHEQUE, OPTCADCHSIM, OPTCADCHNAO, FRACONTRATOCH, MSKDTICH, MSKDTFCH, TXTLIMITECHEQUE, TXTJRDCHE,
                     TXTSERVCH);
    montarFacilidade(FRADUPLICATA, OPTDUPLISIM, OPTDUPLINAO, FRACONTRATODUPLI, MSKDTIDUPLI, MSKDTFDUPLI,
                     TXTLIMITEDUPLICATA, TXTJRDUPLI, TXTSERVDUPLI);
    // One frame holds the list and both discounts, so hiding FRAOUTROS hides them together.
    auto *fo = new QVBoxLayout(FRAOUTROS);
    fo->addWidget(CMBOUTROS);
    fo->addWidget(FRACHEQUE);
    fo->addWidget(FRADUPLICATA);
    fo->addStretch(1);
    auto *po = new QWidget(TABCONTA);
    (new QVBoxLayout(po))->addWidget(FRAOUTROS);
    // The order sets the page numbers of TABCONTA: details 0, credit card 1 and others 2.
    TABCONTA->addTab(pd, QStringLiteral("DETALHES"));
    TABCONTA->addTab(pc, QStringLiteral("CARTAO DE CREDITO"));
    TABCONTA->addTab(po, QStringLiteral("OUTROS"));
    auto *p1 = new QWidget(TABGERAL);
    auto *l1 = new QVBoxLayout(p1);
    l1->addWidget(FRABANCO);
    // The inner tabs get the spare height, while the bank's data above them keeps its natural
    // size.
    l1->addWidget(TABCONTA, 1);
    return p1;
}

// Page 2: the holder, chosen while the account is created, and the holder's data.
QWidget *FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::montarTitular()
{
    // The form belongs to PAINEL. The account type and species are added to it, so the user makes
    // all the choices for the account in one place.
    QFormLayout *ft = PAINEL->formularioEscolha();
    auto *cabecalho = kit::legenda(this, QStringLiteral("CADASTRO DE CONTAS"), "LBLMSGTITULAR");
    // The font is changed on a copy and set back, since a widget's font cannot be edited in place.
    QFont negrito = cabecalho->font();
    negrito.setBold(true);
    cabecalho->setFont(negrito);
    // Each insert pushes the panel's own rows down: the heading takes row 0, type row 1 and
    // species row 2, and the party type and name follow.
    ft->insertRow(0, cabecalho);
    ft->insertRow(1, QStringLiteral(" TIPO CONTA:"), CMBTIPO_CONTA);
    ft->insertRow(2, QStringLiteral("ESPECIE DE CONTA :"), CMBESPECIE_CONTA);
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO DE RAZÃO :"));
    // Added at the end of the form, after the panel's own rows, as confirming is the last step of
    // the choice.
    ft->addRow(BtConfirmar);
    ft->setAlignment(BtConfirmar, Qt::AlignRight);
    // This frame already stands inside FRARAZAOSOCIAL; without a title and flat, it does not look
    // like a second box in it.
    PAINEL->FRAMOSTRARRS->setTitle(QString());
    PAINEL->FRAMOSTRARRS->setFlat(true);
    // The holder's data: caption, value and the caption's tooltip, two per row.
    auto *fr = new QGridLayout(FRARAZAOSOCIAL);
    // The panel takes rows 0 to 2 over all four columns, so the fields below have to start at row
    // 3.
    fr->addWidget(PAINEL, 0, 0, 3, 4);
    // Puts a caption in the given column and its value in the next one. With 0 or 2 as column, two
    // pairs fit in a row: ENDEREÇO at (3, 0) has its value at (3, 1), and NUMERO at (3, 2) has its
    // value at (3, 3).
    auto campo = [this, fr](int linha, int coluna, const char16_t *legenda, const char16_t *dica, QLabel *valor,
                            const char *nomeLegenda = nullptr) {
        auto *l = kit::legenda(this, QString::fromUtf16(legenda), nomeLegenda);
        if (dica)
            l->setToolTip(QString::fromUtf16(dica));
        // Values such as an address or e-mail can then be selected on screen, although they are
        // labels.
        kit::selecionavel(valor);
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
    // The two document captions have no fixed tooltip and are the only ones given a name here.
    // RotulosTitular knows its captions by these names, so they must not be changed on this side
    // alone.
    campo(8, 0, u"CNPJ", nullptr, LBLCNPJCPF, "LBLMOSTRACPF");
    campo(8, 2, u"I. E:", nullptr, LBLIERG, "LBLMOSTRARG");
    // The left values get three parts of the spare width and the right ones two: of 500 extra
    // pixels, 300 and 200.
    fr->setColumnStretch(1, 3);
    fr->setColumnStretch(3, 2);
    // Row 9 lies below the last field and takes the spare height.
    fr->setRowStretch(9, 1);
    auto *p2 = new QWidget(TABGERAL);
    (new QVBoxLayout(p2))->addWidget(FRARAZAOSOCIAL);
    return p2;
}

// What each box takes as it is typed, and where Enter goes.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::definirRegrasDeTecla()
{
    // Keeps commas and points out of the account's identification as it is typed.
    ui::filtros::semVirgulaPonto(TXTCONTA);
    // The holder kind comes only from its list, as the species choice fills it.
    ui::filtros::nenhumCaractere(CMBTIPORAZAO);
    for (QWidget *w : std::initializer_list<QWidget *>{MSKABERTURABANCARIA, MSKDTICH, MSKDTFCH, TXTLIMITECHEQUE,
                                                        TXTJRDCHE, MSKDTIDUPLI, MSKDTFDUPLI, TXTLIMITEDUPLICATA,
                                                        TXTJRDUPLI})
        ui::filtros::enterAvanca(w);
    // From the account's identification straight to its opening date.
    ui::filtros::enterExecuta(TXTCONTA, [this] {
        // Enter skips the check digit box, which lies between the two on the page. The move is
        // reported as a Tab, so the date box takes the focus as if reached by that key.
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
    // Connects a combo to a method of this class under its tag. It uses activated, which comes
    // only from a choice by the user, so filling or setting a list from code does not run the
    // method. The name is captured as a bare pointer, which holds only because the callers pass
    // string literals.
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
                [this] { CMBTIPORAZAO_Click(); });
    });
    // The panel looks up the party behind the chosen name and reports whether it was found. An
    // empty name stops here, a missing party clears the choice, and a found one can be confirmed.
    connect(CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(proc::CMBRAZAOSOCIAL_Click, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] {
            const bool achou = PAINEL->CMBRAZAOSOCIAL_Click();
            if (CMBRAZAOSOCIAL->currentText().isEmpty())
                return;
            // A name whose party is gone from its register since the list was read:
            // the holder chosen before is not that name's, and would be saved under
            // it. No holder is left to confirm; the list's own party type stays.
            if (!achou) {
                // Read before limpar, so the type can be restored whatever the panel clears.
                const QString tipo = CMBTIPORAZAO->currentText();
                PAINEL->limpar();
                // Restores the key of the party type after the clearing, so the next choice in the
                // same list still has its type.
                LBLIDtRS = QString::number(codigoTipoRazao(tipo));
                // Without this the button shown for an earlier holder would stay and let the user
                // confirm an empty choice.
                BtConfirmar->hide();
                return;
            }
            // Cancelar is shown once a holder was found (parteEscolhida).
            BtConfirmar->show();
        });
    });
    // Once a holder is chosen there is something to undo, so Cancelar appears.
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] { botao(Botao::BtCancelar)->show(); });
    // A click on the holder chosen starts the choice again, while the holder is still being chosen.
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this](QLabel *rotulo) {
        if (!FRARAZAOSOCIAL->isEnabled() || LBLPROCESSO != modo::INCLUIR)
            return;
        // The type label runs the name label's click, whose own trap records what fails in it.
        auto limpar = [this] {
            guardar(proc::LBLRAZAOSOCIAL_Click, QStringLiteral("LBLRAZAOSOCIAL_Click"),
                    [this] { LBLRAZAOSOCIAL_Click(); });
        };
        // A click on the type runs inside two guards, its own and the name's; a click on the name
        // runs inside one.
        if (rotulo == LBLTIPORAZAO)
            guardar(proc::LBLTIPORAZAO_Click, QStringLiteral("LBLTIPORAZAO_Click"), limpar);
        else
            limpar();
    });
    // The bank's box is read-only but its list is not: choosing an entry runs this handler, while
    // a name set by code does not.
    ligar(CMBBANCO_AGENCIA, proc::CMBBANCO_AGENCIA_Click, "CMBBANCO_AGENCIA_Click",
          &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBBANCO_AGENCIA_Click);
    ligar(CMBMOEDA, proc::CMBMOEDA_Click, "CMBMOEDA_Click", &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBMOEDA_Click);
    ligar(CMBOUTROS, proc::CMBOUTROS_Click, "CMBOUTROS_Click", &FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::CMBOUTROS_Click);
    // Unlike activated, textChanged also comes when code sets a different text. Showing a stored
    // account therefore brings up Save as well, unless the buttons are set after the box is
    // filled.
    connect(TXTCONTA, &QLineEdit::textChanged, this, [this] {
        guardar(proc::TXTCONTA_Change, QStringLiteral("TXTCONTA_Change"), [this] { botao(Botao::BTSALVAR)->show(); });
    });
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this, [this] {
        guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); });
    });
    // Confirming only changes the mode; the holder itself stays in PAINEL.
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
    // The print button is requested with the others and then hidden; its caption is still set
    // below.
    botao(Botao::BtImp)->hide();
    // This screen's own names for its stock buttons.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));
    botao(Botao::BtImp)->setText(QStringLiteral("Im&primir"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("A&JUDA"));
    // The button stays visible but disabled when no help is available.
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    botao(Botao::BTSAIR)->setText(QStringLiteral("SAIR"));
    // BTFECHAR is not one of the stock buttons, so it is added to the row and connected here.
    linhaAcao()->addWidget(BTFECHAR);
    // Delete gets its handler here, under the screen's own spelling of the procedure name.
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::btexcluir_Click, QStringLiteral("btexcluir_Click"), [this] { BtExcluir_Click(); });
    });
    connect(BTFECHAR, &QPushButton::clicked, this,
            [this] { guardar(proc::BTFECHAR_Click, QStringLiteral("BTFECHAR_Click"), [this] { BTFECHAR_Click(); }); });
}

// Tells whether the current account type is a bank one. The answer follows LBLIDtCTA and so
// changes with it.
bool FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::tipoBanco() const
{
    return tipoBancario(LBLIDtCTA);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::contextMenuEvent(QContextMenuEvent *e)
{
    // Only the window's own surface offers the menu, not a tab, frame or control on it.
    if (ui::naSuperficie(*this, corpo(), e->pos()))
        MNU_CADFICHA->popup(e->globalPos());
}

// Watches the boxes listed in definirRegrasDeTecla and passes the one just left to aoSair. A box
// without the filter installed there is not checked.
bool FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::eventFilter(QObject *alvo, QEvent *e)
{
    // Leaving a date or the savings day checks it; switching windows or opening a
    // list is not leaving the box.
    if (e->type() == QEvent::FocusOut) {
        // The cast relies on the test above: a FocusOut event is always a QFocusEvent.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            aoSair(alvo);
    }
    // The event goes on to the base after the check, so the box still handles losing the focus.
    return ui::Tela::eventFilter(alvo, e);
}

// Shows the holder's frame again and restarts the choice in PAINEL. Whether a click may do this is
// decided in ligarEscolhas, not here.
void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::LBLRAZAOSOCIAL_Click()
{
    FRARAZAOSOCIAL->show();
    PAINEL->reiniciarEscolha();
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::BTAJUDA_Click()
{
    // Nothing of this screen is handed to the help window: it names the area
    // of the last title handed over, as from the main menu.
    ui::abrirAjudaSemTitulo(sessao(), this);
}

void FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO::MNU_CADCAIXA_Click()
{
    // Passes on this screen's session and becomes the parent of the register window.
    abrirFinanceiroFrmCadastroCaixa(sessao(), this);
}

// Creates, prepares and opens the screen as a modal window. The window deletes itself when closed,
// so the local pointer must not be kept beyond this function.
void abrirFinanceiroFrmCadastroCtaMovimento(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_CTAMOVIMENTO(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
