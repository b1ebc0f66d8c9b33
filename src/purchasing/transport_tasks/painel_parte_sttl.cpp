/*
 * Builds and drives a party panel that alternates between a search list and the details of the
 * party picked from it. The type combo sets the numeric type code and the register to search; a
 * picked row gives a code in LBLCRS, and MOSTRAR_RAZAO reads the full record through lerParteSttl
 * and fills the labels. Origin and destination share this code: lado selects object names,
 * procedure numbers and the destination's supplier check. vincular should come before user input,
 * since until then handlers run without the screen's guard and the step counts as 0.
 */
#include "purchasing/transport_tasks/painel_parte_sttl.h"

#include "checks/cadastro.h"
#include "core/db/configuracao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/painel_parte.h"
#include "parties/pesquisa_partes.h"
#include "purchasing/transport_tasks/sttl_dados.h"

#include <QComboBox>
#include <QColor>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QVBoxLayout>

#include <span>

namespace arv::compras {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// The panel's values may be selected and copied.
constexpr kit::Rotulo kCopiavel{.selecionavel = true};

} // namespace

// Members are initialised in the order the header declares them, and that order matters:
// FRAOPCSTRAZAO is built around PESQUISA, and CMBTIPORAZAO is only another pointer to the combo
// inside FRAOPCSTRAZAO. Declaring either one earlier would read a pointer not yet set.
PainelParteSttl::PainelParteSttl(Lado lado_, QWidget *pai)
    : QGroupBox(pai),
      lado(lado_),
      PESQUISA(nomeado(new partes::PesquisaPartes(this), "PESQUISA")),
      FRAOPCSTRAZAO(new partes::OpcoesPesquisaPartes(PESQUISA, this)),
      CMBTIPORAZAO(FRAOPCSTRAZAO->CMBTIPORAZAO),
      FRAMOSTRAR(kit::quadro(this, "FRAMOSTRAR")),
      LBLRAZAOSOCIAL(kit::link(this, "LBLRAZAOSOCIAL", QString())),
      LBLTIPORAZAO(kit::rotulo(this, "LBLTIPORAZAO", kCopiavel)),
      LBLCNPJCPF(kit::rotulo(this, "LBLCNPJCPF", kCopiavel)),
      LBLIERG(kit::rotulo(this, "LBLIERG", kCopiavel)),
      LBLENDERECO(kit::rotulo(this, "LBLENDERECO", kCopiavel)),
      LBLNUMERO(kit::rotulo(this, "LBLNUMERO", kCopiavel)),
      LBLCOMPLEMENTO(kit::rotulo(this, "LBLCOMPLEMENTO", kCopiavel)),
      LBLBAIRRO(kit::rotulo(this, "LBLBAIRRO", kCopiavel)),
      LBLCIDADE(kit::rotulo(this, "LBLCIDADE", kCopiavel)),
      LBLUF(kit::rotulo(this, "LBLUF", kCopiavel)),
      LBLCEP(kit::rotulo(this, "LBLCEP", kCopiavel)),
      LBLddd(kit::rotulo(this, "LBLddd", kCopiavel)),
      LBLTELEFONE(kit::rotulo(this, "LBLTELEFONE", kCopiavel)),
      LBLemail(kit::rotulo(this, "LBLemail", kCopiavel)),
      LBLCONTATO_PRINCIPAL(kit::rotulo(this, "LBLCONTATO_PRINCIPAL", kCopiavel)),
      LBLCLASSE(kit::rotulo(this, "LBLCLASSE", kCopiavel))
{
    // Both panels can live in the same window, so the frame and its list take names that depend on
    // the side.
    setObjectName(lado == Lado::Origem ? QStringLiteral("FRARAZAOSOCIAL_ORIG") : QStringLiteral("FRARAZAOSOCIAL_DEST"));
    PESQUISA->GRIDDADOS->setObjectName(lado == Lado::Origem ? QStringLiteral("GRIDRAZAO_ORIG")
                                                             : QStringLiteral("GRIDRAZAO_DEST"));
    PESQUISA->GRIDDADOS->fixarPrimeiraColuna();
    // The list's cells are light yellow, as the screen was drawn.
    QPalette amarela = PESQUISA->GRIDDADOS->palette();
    amarela.setColor(QPalette::Base, QColor(255, 255, 192));
    PESQUISA->GRIDDADOS->setPalette(amarela);
    LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    LBLRAZAOSOCIAL->setWordWrap(true);
    // The RG or IE box takes any first key while empty, and Enter there does nothing.
    FRAOPCSTRAZAO->definirDocumentoLivreVazio(true);

    // The labels were created as children of the panel, but adding them to this layout reparents
    // them to FRAMOSTRAR. That is why hiding or showing FRAMOSTRAR is enough to switch the whole
    // set of details.
    auto *f = new QFormLayout(FRAMOSTRAR);
    f->addRow(QStringLiteral("RAZÃO SOCIAL"), LBLRAZAOSOCIAL);
    f->addRow(QStringLiteral("TIPO"), LBLTIPORAZAO);
    auto *docs = new QHBoxLayout;
    docs->addWidget(LBLCNPJCPF);
    docs->addWidget(LBLIERG);
    docs->addWidget(LBLCLASSE);
    docs->addStretch(1);
    f->addRow(QStringLiteral("CNPJ/CPF - IE/RG"), docs);
    auto *end = new QHBoxLayout;
    end->addWidget(LBLENDERECO, 1);
    end->addWidget(LBLNUMERO);
    end->addWidget(LBLCOMPLEMENTO);
    f->addRow(QStringLiteral("ENDEREÇO"), end);
    auto *cid = new QHBoxLayout;
    cid->addWidget(LBLBAIRRO, 1);
    cid->addWidget(LBLCIDADE, 1);
    cid->addWidget(LBLUF);
    cid->addWidget(LBLCEP);
    f->addRow(QStringLiteral("BAIRRO/CIDADE/UF/CEP"), cid);
    auto *fone = new QHBoxLayout;
    fone->addWidget(LBLddd);
    fone->addWidget(LBLTELEFONE, 1);
    fone->addWidget(LBLemail, 1);
    f->addRow(QStringLiteral("TELEFONE/EMAIL"), fone);
    f->addRow(QStringLiteral("CONTATO PRINCIPAL"), LBLCONTATO_PRINCIPAL);

    // Every live party that matches is listed: no row cap.
    PESQUISA->definirLimite(0);
    // A match option only sets where the name must match; Enter or typing searches.
    PESQUISA->definirPesquisaNaOpcao(false);

    // PESQUISA takes the spare height. It and FRAMOSTRAR are shown in turn, so the hidden one
    // leaves its room to the other.
    auto *v = new QVBoxLayout(this);
    v->addWidget(FRAOPCSTRAZAO);
    v->addWidget(PESQUISA, 1);
    v->addWidget(FRAMOSTRAR);

    // QComboBox emits activated only when the user picks an entry, not on setCurrentIndex. Filling
    // the combo in abrir therefore does not run this handler, and abrir calls it itself.
    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(tag(38, 62), QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    });
    // Unlike its neighbours, this pick is not wrapped in guardar here: its procedure number goes
    // to PESQUISA as escolher in vincular, and only the display step inside GRIDRAZAO_Click gets a
    // guard of its own.
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { GRIDRAZAO_Click(p); });
    connect(FRAOPCSTRAZAO, &partes::OpcoesPesquisaPartes::limparParte, this,
            [this] { guardar(tag(45, 69), QStringLiteral("LIMPAR_CLIENTE"), [this] { LIMPAR_CLIENTE(); }); });
    connect(LBLRAZAOSOCIAL, &QLabel::linkActivated, this, [this] {
        guardar(tag(33, 57), QStringLiteral("LBLRAZAOSOCIAL_Click "), [this] { LBLRAZAOSOCIAL_Click(); });
    });
}

// Ties the panel to its screen. The step is kept as a function rather than a number, so the
// supplier check reads the value current at the moment of the pick. An empty function is accepted
// and counts as step 0.
void PainelParteSttl::vincular(ui::Tela *tela, std::function<qint32()> pse)
{
    tela_ = tela;
    pse_ = std::move(pse);
    // The shared search and its options record their procedures under generic
    // names; the error registry gets each panel's own, as this screen spells them.
    struct Nome {
        int procedimento;
        const char *nome;
    };
    // Numbers 33, 35, 47 and 53 are absent because their names arrive another way: 33 and 47 in
    // the calls to guardar, 35 and 53 as nomeLimpar and nomeAlternar below. The trailing spaces in
    // some entries are part of the recorded name.
    static constexpr Nome kOrigem[] = {
        {32, "TXTPESQUISA_ORIG_change"},     {34, "TXTPESQUISA_KeyPress"},
        {36, "AJUSTAR_GRIDSELRAZAO_ORIG"},   {37, "CARREGAR_GRIDSELRAZAO_ORIG"},
        {38, "CMBTIPORAZAO_ORIG_Click"},     {39, "OPTPESQ_DOCUMENTO_Click "},
        {40, "OPTPESQ_NOME_ORIG_Click "},    {41, "OPTPESQFONE_ORIG_Click"},
        {42, "SELECIONAR_OPCAO_PESQUISA_ORIG"}, {43, "CMBDOC_ORIG_Click"},
        {44, "CMBFONE_ORIG_Click"},          {45, "LIMPAR_CLIENTE_ORIG"},
        {46, "GRIDRAZAO_Click"},             {48, "TXTDOC_ORIG_KeyPress"},
        {49, "CONSISTE_CADASTRO_ORIG"},      {50, "MSKTEL_ORIG_KeyPress"},
        {51, "MSKCPF_ORIG_KeyPress"},        {52, "MSKCNPJ_ORIG_KeyPress"},
    };
    // Each destination number is its origin counterpart plus 24, for example 38 and 62 for the
    // type pick or 45 and 69 for the clearing. The pairs passed to tag() follow the same step, so
    // a new handler needs a number on both sides.
    static constexpr Nome kDestino[] = {
        {56, "TXTPESQUISA_Change"},          {58, "TXTPESQUISA_KeyPress"},
        {60, "AJUSTAR_GRIDSELRAZAO_DEST"},   {61, "CARREGAR_GRIDSELRAZAO_DEST"},
        {62, "CMBTIPORAZAO_DEST_Click"},     {63, "OPTPESQ_DOCUMENTO_Click "},
        {64, "OPTPESQ_NOME_DEST_Click "},    {65, "OPTPESQFONE_DEST_Click"},
        {66, "SELECIONAR_OPCAO_PESQUISA_DEST"}, {67, "CMBDOC_DEST_Click"},
        {68, "CMBFONE_DEST_Click"},          {69, "LIMPAR_CLIENTE_DEST"},
        {70, "GRIDRAZAO_Click"},             {72, "TXTDOC_KeyPress"},
        {73, "CONSISTE_CADASTRO_DEST"},      {74, "MSKTEL_DEST_KeyPress"},
        {75, "MSKCPF_DEST_KeyPress"},        {76, "MSKCNPJ_DEST_KeyPress"},
    };
    // Only the name is replaced; the label already held for the number is passed back unchanged.
    // The spans give both arms of the choice one type, so the two tables may differ in length.
    if (tela)
        for (const Nome &n : lado == Lado::Origem ? std::span<const Nome>(kOrigem) : std::span<const Nome>(kDestino))
            tela->renomearProcedimento(n.procedimento, tela->etiqueta(n.procedimento), QString::fromLatin1(n.nome));
    // These numbers must agree with the tables above: carregar = 37, for instance, is the entry
    // renamed to CARREGAR_GRIDSELRAZAO_ORIG. A mismatch would record a procedure under another
    // one's name.
    if (lado == Lado::Origem) {
        PESQUISA->vincular(tela, {.carregar = 37, .ajustar = 36, .escolher = 46, .teclaPesquisa = 34,
                                  .mudancaPesquisa = 32, .alternar = 53, .limpar = 35,
                                  .nomeAlternar = QStringLiteral("LBLMNOMECLIENTE_ORIG_Click"),
                                  .nomeLimpar = QStringLiteral("LBLLIMPARPESQUISA_ORIG_Click")});
        FRAOPCSTRAZAO->vincular(tela, {.opcaoDocumento = 39, .opcaoNome = 40, .opcaoFone = 41, .selecionar = 42,
                                       .tipoDocumento = 43, .tipoFone = 44, .consisteCadastro = 49,
                                       .teclaDocumento = 48, .teclaFone = 50, .teclaCpf = 51, .teclaCnpj = 52});
    } else {
        PESQUISA->vincular(tela, {.carregar = 61, .ajustar = 60, .escolher = 70, .teclaPesquisa = 58,
                                  .mudancaPesquisa = 56, .alternar = 77, .limpar = 59,
                                  .nomeAlternar = QStringLiteral("LBLMNOMECLIENTE_DEST_Click"),
                                  .nomeLimpar = QStringLiteral("LBLLIMPARPESQUISA_DEST_Click")});
        FRAOPCSTRAZAO->vincular(tela, {.opcaoDocumento = 63, .opcaoNome = 64, .opcaoFone = 65, .selecionar = 66,
                                       .tipoDocumento = 67, .tipoFone = 68, .consisteCadastro = 73,
                                       .teclaDocumento = 72, .teclaFone = 74, .teclaCpf = 75, .teclaCnpj = 76});
    }
}

// Runs the body through the screen's guard under the given number and name. With no screen bound
// the body runs directly, and an exception it throws goes straight to the caller.
void PainelParteSttl::guardar(int procedimento, const QString &nome, const std::function<void()> &corpo)
{
    if (tela_)
        tela_->guardar(procedimento, nome, corpo);
    else
        corpo();
}

// Resets the panel before loading the types, so nothing of an earlier task's party remains. The
// combo is cleared first because addItems appends. With an empty list the combo has no current
// text, and the type handler returns without touching the code or the register.
void PainelParteSttl::abrir(const QStringList &tipos)
{
    show();
    LBLRAZAOSOCIAL_Click();
    CMBTIPORAZAO->clear();
    CMBTIPORAZAO->addItems(tipos);
    CMBTIPORAZAO->setCurrentIndex(0);
    // The code follows the first type at once, so a pick reads the right register;
    // it is the type pick's own step, under its own tag.
    guardar(tag(38, 62), QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    PESQUISA->AJUSTAR_GRIDSELRAZAO();
}

// Clearing goes through LIMPAR_CLIENTE, which also empties LBLCRS, so the panel holds no chosen
// party after this. The search text is emptied last; while it stays empty in name mode,
// GRIDRAZAO_Click ignores picks.
void PainelParteSttl::LBLRAZAOSOCIAL_Click()
{
    FRAOPCSTRAZAO->escolher(partes::OpcoesPesquisaPartes::Opcao::Nome);
    PESQUISA->show();
    FRAMOSTRAR->hide();
    LIMPAR_CLIENTE();
    PESQUISA->FRAGRID->TXTPESQUISA->clear();
}

// LBLCRS is emptied along with the labels, so no code outlives the details it belonged to. The
// type code in LBLIDtRS stays, because it follows the combo and not the party.
void PainelParteSttl::LIMPAR_CLIENTE()
{
    LBLCRS.clear();
    for (QLabel *l : {LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLemail, LBLNUMERO,
                      LBLCOMPLEMENTO, LBLCIDADE, LBLCEP, LBLIERG, LBLddd})
        l->clear();
}

// Clients are the fallback: CLIENTE and any text other than the three compared here search the
// client register.
void PainelParteSttl::definirRegistro()
{
    const QString tipo = CMBTIPORAZAO->currentText();
    if (tipo == u"FORNECEDOR")
        PESQUISA->definirRegistro(partes::RegistroPartes::fornecedores());
    else if (tipo == u"BANCO")
        PESQUISA->definirRegistro(partes::RegistroPartes::bancos());
    else if (tipo == u"CARTORIO")
        PESQUISA->definirRegistro(partes::RegistroPartes::cartorios());
    else
        PESQUISA->definirRegistro(partes::RegistroPartes::clientes());
}

// Looks the type's name up in sis_rs_idtipo and keeps its IDtRS as text, then points the search at
// the matching register. An empty combo leaves the previous code and register in place.
void PainelParteSttl::CMBTIPORAZAO_Click()
{
    const QString tipo = CMBTIPORAZAO->currentText();
    if (tipo.isEmpty())
        return;
    LBLIDtRS = QString::number(
        db::OBTER_CODIGO(tipo, QStringLiteral("sis_rs_idtipo"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
    definirRegistro();
}

// In name mode a pick counts only while there is search text; document and phone searches do not
// use that box and pass.
void PainelParteSttl::GRIDRAZAO_Click(const partes::ParteEncontrada &p)
{
    if (FRAOPCSTRAZAO->opcao() == partes::OpcoesPesquisaPartes::Opcao::Nome
        && PESQUISA->FRAGRID->TXTPESQUISA->text().isEmpty())
        return;
    const QString tipo = p.tipoRS.value_or(QString());
    // The combo's code is only the starting value, kept when the row has no type or one not listed
    // here. A row marked FORNECEDOR gives 4 even if the combo stands on another type. The four
    // codes are the ones lerParteSttl accepts.
    qint32 idt = LBLIDtRS.toInt();
    if (tipo == u"CLIENTE")
        idt = 1;
    else if (tipo == u"FORNECEDOR")
        idt = 4;
    else if (tipo == u"BANCO")
        idt = 8;
    else if (tipo == u"CARTORIO")
        idt = 18;
    if (lado == Lado::Origem)
        LBLIDtRS = QString::number(idt);
    // A supplier at the destination must be free for purchasing; a client is shown
    // from the clients, never from the suppliers by its code.
    if (lado == Lado::Destino && idt == 4
        && !ui::aceitar(verificacoes::CONSISTIR_STATUS_FORNECEDOR_CPRA(p.CRS, pse_ ? pse_() : 0), window()))
        return;
    // Must be set before the display step, which reads the party by this code. A supplier refused
    // above returns earlier, so the previous LBLCRS and details stay untouched.
    LBLCRS = QString::number(p.CRS);
    guardar(tag(47, 71), lado == Lado::Origem ? QStringLiteral("MOSTRAR_RAZAO_ORIG") : QStringLiteral("MOSTRAR_RAZAO_DEST"),
            [this, idt] { MOSTRAR_RAZAO(idt); });
}

// Reads the party by type code and LBLCRS. No result means either a type code lerParteSttl does
// not handle or a code with no row in that type's table.
void PainelParteSttl::MOSTRAR_RAZAO(qint32 idtRS)
{
    const std::optional<ParteSttl> p = lerParteSttl(idtRS, LBLCRS.toInt());
    if (!p) {
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), window());
        // A party gone since the search listed it: nothing of the party shown
        // before stays under its code.
        for (QLabel *l : {static_cast<QLabel *>(LBLRAZAOSOCIAL), LBLTIPORAZAO, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO,
                          LBLBAIRRO, LBLCIDADE, LBLTELEFONE, LBLUF, LBLemail, LBLddd, LBLCEP, LBLCLASSE, LBLIERG,
                          LBLCNPJCPF, LBLCONTATO_PRINCIPAL})
            l->clear();
    } else {
        // Turns a database null into empty text, so a missing field overwrites the previous
        // party's value instead of leaving it on screen.
        const auto t = [](const db::Campo &c) { return c.value_or(QString()); };
        LBLTIPORAZAO->show();
        // A type the type table lacks names nothing: not the party shown before.
        LBLTIPORAZAO->setText(t(p->tipoRS));
        LBLRAZAOSOCIAL->setText(p->nome());
        LBLENDERECO->setText(p->endereco);
        LBLNUMERO->setText(t(p->numero));
        LBLCOMPLEMENTO->setText(t(p->complemento));
        LBLBAIRRO->setText(p->bairro);
        LBLCIDADE->setText(p->cidade);
        LBLTELEFONE->setText(t(p->telefone));
        LBLUF->setText(p->uf);
        LBLemail->setText(t(p->email));
        LBLddd->setText(p->ddd);
        LBLCEP->setText(p->cep);
        LBLCLASSE->setText(t(p->classe));
        // The class decides which documents are shown: F gives RG and CPF, J gives IE and CNPJ,
        // and with no class both labels are hidden. The F and J branches call show() because an
        // earlier party without class may have hidden them.
        if (!p->classe) {
            LBLIERG->hide();
            LBLCNPJCPF->hide();
        } else if (*p->classe == u"F") {
            LBLIERG->show();
            LBLIERG->setText(t(p->rg));
            LBLCNPJCPF->show();
            LBLCNPJCPF->setText(t(p->cpf));
            // The search option's CPF box follows the party too; without a CPF it gets the mask's
            // own text rather than an empty string. The CNPJ box below is treated alike.
            FRAOPCSTRAZAO->MSKCPF->setText(p->cpf ? *p->cpf : ui::mascara::CPF.toString());
        } else if (*p->classe == u"J") {
            LBLIERG->show();
            LBLIERG->setText(t(p->ie));
            LBLCNPJCPF->show();
            LBLCNPJCPF->setText(t(p->cnpj));
            FRAOPCSTRAZAO->MSKCNPJ->setText(p->cnpj ? *p->cnpj : ui::mascara::CNPJ.toString());
        }
        LBLCONTATO_PRINCIPAL->setText(t(p->contato));
    }
    // Swaps the search for the details. LBLRAZAOSOCIAL_Click brings PESQUISA back and hides
    // FRAMOSTRAR again.
    PESQUISA->hide();
    FRAOPCSTRAZAO->hide();
    FRAMOSTRAR->show();
}

} // namespace arv::compras
