/*
 * Runs the credit file screen from one mode to the next, for clients and companies alike. A choice
 * in a combo, the search or the partner grid stores a key and restarts the screen in another mode.
 * The screen then reads the picked partner, sets the buttons, asks disposicao for the layout and
 * carries it out on the widgets. The mode in LBLPROCESSO, the step in PSE and the kind in CMBOPCAO
 * are the state shared by nearly every decision, and D supplies the steps and procedures that
 * differ between the two files.
 */
#include "finance/registrations/credit_files/ficha_cadastral.h"

#include "parties/pesquisa_partes.h"
#include "parties/registries/bloco_endereco.h"

#include "core/db/leitura.h"
#include "core/text/taxa.h"
#include "core/ui/avisos.h"
#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace arv::cadastros {

namespace {

using Cabecalho = ui::Grade::Cabecalho;
constexpr auto centro = ui::Grade::Alinhamento::CentroCentro;
constexpr auto esquerda = ui::Grade::Alinhamento::EsquerdaCentro;

// The columns must stay in the order in which partes::celulasParte fills the cells.
constexpr Cabecalho cabecalhosPartes[] = {
    {u"CODIGO", 900, centro},  {u"RAZÃO SOCIAL", 6000, esquerda},      {u"TIPO RAZÃO", 1600, centro},
    {u"TELEFONE", 1100, centro}, {u"CONTATO PRINCIPAL", 2500, esquerda}, {u"CIDADE-BAIRRO", 4000, esquerda},
    {u"ESTADO/UF", 2100, esquerda}, {u"DOCUMENTO", 4000, esquerda},
};

// Shared by the partner grid and the partner search, so celulasSocio and celulasSocioEncontrado
// must both give their nine cells in this order. The code has to remain first: GRIDSOCIO_Click
// reads the partner's key from column 0.
constexpr Cabecalho cabecalhosSocios[] = {
    {u"CODIGO", 900, centro},        {u"NOME DO SOCIO", 6000, esquerda}, {u"TELEFONE", 1500, centro},
    {u"CELULAR", 1500, centro},      {u"CLASSE", 1500, esquerda},        {u"DOCUMENTO", 3000, esquerda},
    {u"CIDADE-BAIRRO", 4000, esquerda}, {u"ESTADO/UF", 2100, esquerda},  {u"PartSoc %", 900, esquerda},
};

// Mode names must match the texts that disposicao compares, letter for letter.
const QString kSelSocio = QStringLiteral("SEL_SOCIO");
const QString kNovo = QStringLiteral("NOVO");

// The nine cells of a partner found in the register's search.
QStringList celulasSocioEncontrado(const partes::ParteEncontrada &p)
{
    // A null field becomes an empty text, so one missing value does not spoil the row.
    const auto t = [](const db::Campo &c) { return c.value_or(QString()); };
    QString classe;
    // Without a class the cell stays empty; any class other than "F" is listed as a legal person.
    if (p.classe)
        classe = *p.classe == u"F" ? QStringLiteral("PESSOA FISICA") : QStringLiteral("PESSOA JURIDICA");
    QString documento;
    // Only class "J" shows the CNPJ. Every other row, one without a class included, shows the CPF
    // if it has one. A missing IE leaves its label in place: "CNPJ -> 123-IE -> ".
    if (t(p.classe) == u"J") {
        if (p.cnpj)
            documento = QStringLiteral("CNPJ -> ") + *p.cnpj + QStringLiteral("-IE -> ") + t(p.ie);
    } else if (p.cpf) {
        documento = QStringLiteral("CPF -> ") + *p.cpf + QStringLiteral("-RG -> ") + t(p.rg);
    }
    const std::optional<texto::Taxa> parte = p.partSoc ? texto::Taxa::doBanco(*p.partSoc) : std::nullopt;
    // City and state lead their cells: without a city the district is left out too, while a city
    // without a district gives "SANTOS - ".
    return {QString::number(p.CRS),
            t(p.razaoSocial),
            t(p.telefone),
            t(p.celular),
            classe,
            documento,
            p.cidade ? *p.cidade + QStringLiteral(" - ") + t(p.bairro) : QString(),
            p.estado ? *p.estado + u'-' + t(p.uf) : QString(),
            parte ? textoParticipacao(*parte) : QString()};
}

// A tab page is shown by its tab: showing or hiding it by hand would draw it
// over the page in front.
bool paginaDeAbas(const QWidget *w)
{
    // QTabWidget keeps its pages inside a QStackedWidget of its own, so a page is recognised by
    // the type of its parent.
    return qobject_cast<const QStackedWidget *>(w->parentWidget()) != nullptr;
}

// Accepts null, so the result of a findChild that found nothing can be passed directly.
void mostrarSeNaoPagina(QWidget *w, bool visivel)
{
    if (w && !paginaDeAbas(w))
        w->setVisible(visivel);
}

} // namespace

void mostrarTextoCombo(QComboBox *combo, const QString &texto)
{
    int i = combo->findText(texto);
    // A stored text that the list does not have is added, so it can still be shown and is not lost
    // when the record is saved. An empty text is not added and normally leaves the combo without a
    // choice.
    if (i < 0 && !texto.isEmpty()) {
        combo->addItem(texto);
        i = combo->count() - 1;
    }
    combo->setCurrentIndex(i);
}

QString FichaCadastral::passo() const
{
    return textoPSE();
}

// True for the two steps that work on the partner's own data. With no step chosen, 0 is compared.
bool FichaCadastral::passoSocio() const
{
    const qint32 p = PSE.value_or(0);
    return p == D.passoNovoSocio || p == D.passoManterSocio;
}

// In these two steps the search lists partners instead of companies. aplicar and parteEscolhida
// both ask here and must agree, since the code found is then taken as a partner's key or as a
// company's.
bool FichaCadastral::passoSocios() const
{
    return D.ficha == Ficha::Empresa && (passo() == u"2241" || passo() == u"2242");
}

// Gives the mode in which a chosen step begins. Company step 2243 starts in "INFORMAR" to ask for
// a kind, 2240 in "NOVO" to find the company, and 2241 in "CONSULTAR".
QString FichaCadastral::modoDoPasso(qint32 pse)
{
    // The reference steps, which need a kind before anything else. CmbOpcao_Click repeats both
    // lists, so a step added here must be added there too.
    static const QList<qint32> informarCliente = {67, 68, 1016, 1017};
    static const QList<qint32> informarEmpresa = {2243, 2244, 2246, 2247, 2248};
    if (D.ficha == Ficha::Cliente) {
        if (informarCliente.contains(pse))
            return QStringLiteral("INFORMAR");
        if (pse == 1014 || pse == 1015)
            return kNovo;
        if (pse == 69)
            return QStringLiteral("CONSULTAR");
    } else {
        if (informarEmpresa.contains(pse))
            return QStringLiteral("INFORMAR");
        if (pse == 2240)
            return kNovo;
        if (pse == 2241 || pse == 2242 || pse == 2245)
            return QStringLiteral("CONSULTAR");
    }
    // Another step keeps the mode and the screen is drawn again in it.
    return LBLPROCESSO;
}

void FichaCadastral::LIMPAR_CAMPOS()
{
    // Everything typed or shown goes, the next partner starts blank.
    LBLCRS.clear();
    for (QLabel *l : {LBLTIPORAZAO, LBLCLASSE, LBLRAZAOSOCIAL, LBLCONTATO_PRINCIPAL, LBLddd, LBLEMAIL, LBLTELEFONE,
                      LBLIERG, LBLCNPJCPF, LBLCEP, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                      LBLUFDESTINO})
        l->clear();
    // The partner's part is kept apart because aplicar also uses it alone, when a new partner is
    // begun while the owner stays on screen.
    esvaziarSocio();
    FRAGRID->TXTPESQUISA->clear();
    GRIDSOCIO->limpar();
    limparReferencias();
}

// The partner's boxes and key: none of a partner shown before stays for the next.
void FichaCadastral::esvaziarSocio()
{
    // The key goes first: an empty one marks a new partner, so a key left behind would tie the
    // next data typed to the old record.
    LBLCRSocio.clear();
    LBLCODIDIE.clear();
    for (QLineEdit *c : {TXTNOMECLIENTE, TXTIE, TXTRG, TXTCELULAR, TXTEMail, TXTPARTEP, TXTCAPITAL})
        c->clear();
    // The masked boxes are set back to the bare mask text instead of being cleared.
    MSKCNPJ->setText(ui::mascara::CNPJ.toString());
    MSKCPF->setText(ui::mascara::CPF.toString());
    MSKTELEFONE->setText(ui::mascara::FONE.toString());
    CMBCLASSE->setCurrentIndex(-1);
    CMBINDICADORIE->setCurrentIndex(-1);
    CMBOCCARGO->setCurrentIndex(-1);
    ENDERECO->limpar();
}

void FichaCadastral::CARREGAR_COMBO()
{
    const QString modo = LBLPROCESSO;
    const qint32 p = PSE.value_or(0);
    // The kind is read before any list is refilled, because filling CMBOPCAO clears its choice.
    const QString tipo = CMBOPCAO->currentText();
    const bool cliente = D.ficha == Ficha::Cliente;
    // Adding items to an empty combo makes Qt select the first one; the -1 takes that back, so
    // nothing counts as chosen until the user chooses.
    const auto listar = [](QComboBox *c, const QStringList &itens) {
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(-1);
    };
    // Fills the lists of the partner's data panel. With complementoPadrao false, the complement
    // box is left without a choice, for a partner that already exists.
    const auto dadosSocio = [&](bool complementoPadrao) {
        listar(CMBCLASSE, {QStringLiteral("PESSOA FISICA"), QStringLiteral("PESSOA JURIDICA")});
        CMBCLASSE->setEnabled(true);
        ENDERECO->carregarComplementos();
        if (!complementoPadrao)
            ENDERECO->CMBCOMPLEMENTO->setCurrentIndex(-1);
        listar(CMBOCCARGO, {QStringLiteral("SIM"), QStringLiteral("NÃO")});
    };
    if (modo == u"INFORMAR") {
        // Splits the reference steps into the partner's and the owner's; deSocios also decides
        // which kinds are read below.
        const bool deSocios = cliente ? (p == 1016 || p == 1017) : (p == 2246 || p == 2247 || p == 2248);
        const bool deDono = cliente ? (p == 67 || p == 68) : (p == 2243 || p == 2244);
        if (deSocios || deDono) {
            const QStringList tipos = tiposReferencia(D.ficha, deSocios);
            listar(CMBOPCAO, tipos);
            // The message is given for partner kinds only. An empty list of owner kinds just
            // leaves the combo empty.
            if (tipos.isEmpty() && deSocios)
                ui::MSG(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), QString(),
                        this);
        }
    } else if (modo == u"CONSULTAR") {
        listar(CMBORDENAR, {QStringLiteral("CODIGO"), QStringLiteral("NOME")});
        // Ordering by name is the default; ordenarPesquisa reads this choice later.
        CMBORDENAR->setCurrentText(QStringLiteral("NOME"));
    } else if (modo == u"INCLUIR" && p == D.passoNovoSocio) {
        dadosSocio(true);
    } else if (modo == kSelSocio && p == D.passoManterSocio) {
        dadosSocio(false);
    }
    // A new reference's registry and finding boxes: the owner's on entering it,
    // the partner's when the partner is picked.
    if (modo == u"INCLUIR") {
        // painelReferencia may return null, for instance for an unknown kind, so it is tested
        // before its step is compared.
        if (PainelReferencia *r = painelReferencia(LadoReferencia::Dono, tipo); r && p == r->d->passoIncluir)
            preencherListas(*r);
    } else if (modo == kSelSocio && p != D.passoManterSocio) {
        if (PainelReferencia *r = painelReferencia(LadoReferencia::Socio, tipo))
            preencherListas(*r);
    }
}

// Hides every button first and then shows those of the mode, so a mode not named below leaves none
// of them visible.
void FichaCadastral::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BtAlterar, BTCANCELAR, BtExcluir, BtSalvar, BTSAIR, BTFECHARSOCIO})
        b->hide();
    for (PainelReferencia &r : referencias)
        r.fechar->hide();
    const QString &m = LBLPROCESSO;
    if (m == u"INICIAR") {
        BTSAIR->show();
    } else if (m == u"INFORMAR" || m == u"INCLUIR" || m == kNovo || m == u"SEL" || m == u"CONSULTAR"
               || m == u"REPARAR" || m == u"MANUTENCAO") {
        BTSAIR->show();
        BTCANCELAR->show();
    } else if (m == kSelSocio) {
        BTSAIR->show();
        BTCANCELAR->show();
        // Change and delete are offered only in partner maintenance; other steps that pick a
        // partner get exit and cancel alone.
        if (PSE.value_or(0) == D.passoManterSocio) {
            BtAlterar->show();
            BtExcluir->show();
        }
    } else if (m == u"ALTERAR") {
        // The company file keeps "&Sair" while a record is changed; the client file does not.
        BTSAIR->setVisible(D.ficha == Ficha::Empresa);
        BtSalvar->show();
        BTCANCELAR->show();
    }
}

void FichaCadastral::MOSTRAR_OBJETOS()
{
    // The partner picked is read before the panels are laid out for it.
    if (LBLPROCESSO == kSelSocio)
        guardar(D.proc.MOSTRAR_SOCIO, QStringLiteral("MOSTRAR_SOCIO"), [this] { MOSTRAR_SOCIO(); });
    // Must come before aplicar, which may move LBLPROCESSO on. The buttons are thus those of the
    // mode in which the screen was entered.
    MOSTRAR_BOTOES();
    aplicar(disposicao(D.ficha, LBLPROCESSO, passo(), CMBOPCAO->currentText()));
}

// The order matters: hide everything, show and enable what the layout names, choose the tabs,
// prepare the search, and only then change the mode. The reset does not touch enabled states, so
// those last until a layout changes them.
void FichaCadastral::aplicar(const Disposicao &d)
{
    for (const QString &nome : paineisDaFicha(D.ficha))
        mostrarSeNaoPagina(findChild<QWidget *>(nome), false);
    for (const QString &nome : abasDaFicha(D.ficha))
        if (auto *t = findChild<QTabWidget *>(nome))
            for (int i = 0; i < t->count(); ++i)
                t->setTabVisible(i, false);
    // No new hint means the old text stays, even when the label is shown again.
    if (d.dica)
        LBLAJUDA->setText(*d.dica);
    LBLAJUDA->setVisible(d.dicaVisivel);
    if (d.registro)
        CMBSEL->setEnabled(false);
    // CMBSEL is left out: its visibility is not changed here, only whether it is enabled.
    for (const QString &nome : d.mostrar) {
        if (nome != u"CMBSEL")
            mostrarSeNaoPagina(findChild<QWidget *>(nome), true);
    }
    for (const QString &nome : d.habilitar) {
        if (nome == u"CMBSEL")
            CMBSEL->setEnabled(true);
        else if (QWidget *w = findChild<QWidget *>(nome))
            w->setEnabled(true);
    }
    // Runs after the enabling, so a name in both lists ends up disabled.
    for (const QString &nome : d.desabilitar)
        if (QWidget *w = findChild<QWidget *>(nome))
            w->setEnabled(false);
    // Current tabs are chosen after this, because hiding the tab in front makes QTabWidget move to
    // another one; the explicit choice has to come last to hold.
    for (const auto &[nome, aba] : d.abas)
        if (auto *t = findChild<QTabWidget *>(nome))
            t->setTabVisible(aba, true);
    for (const auto &[nome, aba] : d.atuais)
        if (auto *t = findChild<QTabWidget *>(nome))
            t->setCurrentIndex(aba);
    // The search shows the frame and the grid it lays out itself.
    PESQUISA->setVisible(d.gradeSelecao);
    if (d.gradeSelecao) {
        // The list starts empty with the company headings in every step; a partner
        // search lays out the partner list itself.
        ajustarPesquisa(false);
        // Draws the headings at once, while the search is still set up for clients or companies;
        // the next call then switches it to partners if the step needs them.
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        ajustarPesquisa(passoSocios());
    }
    // A company partner whose address has no complement shows no complement box.
    if (D.ficha == Ficha::Empresa && LBLPROCESSO == kSelSocio && (passo() == u"2242" || passo() == u"2241")
        && ENDERECO->CMBCOMPLEMENTO->currentText() == partes::BlocoEndereco::semComplemento())
        ENDERECO->TXTCOMPLEMENTO->hide();
    if (!d.modoSeguinte.isEmpty()) {
        // A new partner or reference begun while another was shown starts blank: the
        // save would otherwise store the shown one's values again.
        if (d.modoSeguinte == u"INCLUIR") {
            // Only the new partner step blanks the partner. A new reference keeps the partner
            // shown, since the reference belongs to it.
            if (PSE.value_or(0) == D.passoNovoSocio)
                esvaziarSocio();
            limparReferencias();
        }
        // A restart lays the screen out anew in the next mode; otherwise the present layout stays
        // and just the mode text changes.
        if (d.redesenhar)
            reiniciarEm(d.modoSeguinte);
        else
            LBLPROCESSO = d.modoSeguinte;
    }
}

void FichaCadastral::ajustarPesquisa(bool socios)
{
    // Both files list every match, with no count; the company file keeps a typed
    // "%" or "_" as a wildcard. An empty list of partners is told by its empty grid.
    const bool empresa = D.ficha == Ficha::Empresa;
    partes::ProcedimentosPesquisa proc{D.proc.CARREGAR_GRIDSELRAZAO, D.proc.AJUSTAR_GRIDSELRAZAO,
                                       D.proc.GRIDDADOS_Click,       D.proc.TXTPESQUISA_KeyPress,
                                       D.proc.TXTPESQUISA_Change,    D.proc.OPTFIM_Click,
                                       D.proc.OPTQQPARTE_Click,      D.proc.OPTCOMECA_Click,
                                       D.proc.LBLMNOME_Click,        D.proc.LBLLIMPARPESQUISA_Click,
                                       QStringLiteral("LBLMNOME_Click")};
    // The partner list records its failures under its own procedures.
    if (socios) {
        // Replaced before vincular receives the set, so failures of a partner search are recorded
        // under the partner procedures from the start.
        proc.carregar = D.proc.CARREGAR_GRIDDADOS;
        proc.nomeCarregar = QStringLiteral("CARREGAR_GRIDDADOS");
        proc.ajustar = D.proc.AJUSTAR_GRIDSELRAZAO_SOCIO;
        proc.nomeAjustar = QStringLiteral("AJUSTAR_GRIDSELRAZAO_SOCIO");
    }
    PESQUISA->vincular(this, proc);
    PESQUISA->definirCuringas(empresa);
    PESQUISA->definirLimite(0);
    PESQUISA->definirAvisoVazio(!socios);
    // Register, headings and cell function are changed together. Mixing the two sets would put
    // values under the wrong headings.
    if (socios) {
        PESQUISA->definirRegistro(partes::RegistroPartes::socios());
        PESQUISA->definirAjuste([](ui::Grade &g) { g.definirCabecalhos(cabecalhosSocios); });
        PESQUISA->definirCelulas(celulasSocioEncontrado);
    } else {
        PESQUISA->definirRegistro(D.ficha == Ficha::Cliente ? partes::RegistroPartes::clientes()
                                                            : partes::RegistroPartes::empresas());
        PESQUISA->definirAjuste([](ui::Grade &g) { g.definirCabecalhos(cabecalhosPartes); });
        PESQUISA->definirCelulas(partes::celulasParte);
    }
    ordenarPesquisa();
}

// Any text other than the two known ones, an empty combo included, leaves the search without an
// order of its own.
void FichaCadastral::ordenarPesquisa()
{
    const QString ordem = CMBORDENAR->currentText();
    PESQUISA->definirOrdem(ordem == u"NOME"     ? partes::OrdemPartes::Nome
                           : ordem == u"CODIGO" ? partes::OrdemPartes::Codigo
                                                : partes::OrdemPartes::Nenhuma);
}

void FichaCadastral::CmbOpcao_Click()
{
    const QString tipo = CMBOPCAO->currentText();
    // The choice is empty after listar refills the combo; nothing is to be restarted for that.
    if (tipo.isEmpty())
        return;
    // An unknown kind is stored as "0".
    LBLIDtREF = QString::number(codigoTipoReferencia(D.ficha, tipo));
    const qint32 p = PSE.value_or(0);
    const bool comTipo = D.ficha == Ficha::Cliente ? QList<qint32>{67, 68, 1016, 1017}.contains(p)
                                                    : QList<qint32>{2243, 2244, 2246, 2247, 2248}.contains(p);
    // With the kind known, the screen goes on to "NOVO", where the owner is searched for.
    if (comTipo)
        reiniciarEm(kNovo);
}

void FichaCadastral::parteEscolhida(qint32 crs)
{
    if (passoSocios()) {
        // A partner found directly skips the owner's "SEL" stage and its partner grid.
        LBLCRSocio = QString::number(crs);
        reiniciarEm(kSelSocio);
    } else {
        LBLCRS = QString::number(crs);
        reiniciarEm(ui::modo::SEL);
    }
}

void FichaCadastral::MOSTRAR_DADOS()
{
    bool ok = false;
    const qint32 crs = LBLCRS.toInt(&ok);
    // An empty or non-numeric key is not looked up; it ends in the same message as a code without
    // a row.
    const std::optional<db::Linha> parte = ok ? lerParte(D.ficha, crs) : std::nullopt;
    if (parte)
        exibirParte(*parte);
    else
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
    // Runs even when no owner was read, since it also empties the grid of the partners listed
    // before.
    guardar(D.proc.CARREGAR_GRIDSOCIO, QStringLiteral("CARREGAR_GRIDSOCIO"), [this] { CARREGAR_GRIDSOCIO(); });
    // The owner's references, in the maintenance and the consultation of the owner.
    const qint32 p = PSE.value_or(0);
    // Relies on at least one reference panel existing; the first one supplies the owner's
    // maintenance step.
    const PainelReferencia &primeiro = referencias.front();
    if (p == primeiro.d->passoManter || p == (D.ficha == Ficha::Cliente ? 69 : 2245))
        carregarListas(LadoReferencia::Dono);
}

void FichaCadastral::exibirParte(const db::Linha &a)
{
    // A company of class "F" shows no documents: its register keeps a company's.
    exibirRazaoSocial(a, D.ficha == Ficha::Empresa);
    // A missing class is kept as "0", so it can be told from a real class text.
    gTIPO_PESSOA = a.nulo(u"CLASSE") ? QStringLiteral("0") : a.texto(u"CLASSE");
}

void FichaCadastral::CARREGAR_GRIDSOCIO()
{
    // Rebuilt before the key is tested, so an invalid owner leaves headings and no rows rather
    // than another owner's partners.
    GRIDSOCIO->montarDeNovo(cabecalhosSocios);
    bool ok = false;
    const qint32 dono = LBLCRS.toInt(&ok);
    // A partner list always belongs to one client or company.
    if (!ok)
        return;
    std::vector<QStringList> linhas;
    for (const db::Linha &l : lerSocios(D.ficha, dono, CMBORDENAR->currentText()))
        linhas.push_back(celulasSocio(l));
    GRIDSOCIO->adicionarLinhas(linhas);
    if (!linhas.empty()) {
        // The load ends on the last partner listed.
        GRIDSOCIO->definirLinhaAtual(GRIDSOCIO->linhasDados());
        GRIDSOCIO->show();
    }
}

void FichaCadastral::GRIDSOCIO_Click()
{
    // Row 0 is the heading, and a lower number means no row; neither holds a partner.
    const int linha = GRIDSOCIO->linhaAtual();
    if (linha < 1)
        return;
    // A partner deleted since the list was read is told; the screen would
    // otherwise show the partner shown before under this one's key.
    bool ok = false;
    const qint32 chave = GRIDSOCIO->texto(linha, 0).toInt(&ok);
    if (!ok || !lerSocio(D.ficha, chave)) {
        ui::mostrarAviso(db::avisoNaoLocalizado(), this);
        return;
    }
    // Stored only after the partner was found, so a failed click keeps the previous key.
    LBLCRSocio = GRIDSOCIO->texto(linha, 0);
    const QString p = passo();
    // Steps in which a click picks the partner to work on. In those of consultar below, the
    // partner is only looked at, and a step in neither list just keeps the key.
    const bool selecionar = D.ficha == Ficha::Cliente
                                ? (p == u"1015" || p == u"1016" || p == u"1017")
                                : (p == u"2242" || p == u"2246" || p == u"2247" || p == u"2248");
    const bool consultar = D.ficha == Ficha::Cliente ? (p == u"68" || p == u"69") : (p == u"2244" || p == u"2245");
    if (selecionar) {
        reiniciarEm(kSelSocio);
    } else if (consultar) {
        // The mode does not change here: the partner is read and laid over the list, and
        // BTFECHARSOCIO brings the list back.
        guardar(D.proc.MOSTRAR_SOCIO, QStringLiteral("MOSTRAR_SOCIO"), [this] { MOSTRAR_SOCIO(); });
        exibirSocioSomenteLeitura();
    }
}

// Shows the partner without going through disposicao, so the panels are shown and closed by hand.
// All tabs of TABSOCIO are turned on, because any part of the partner may be looked at.
void FichaCadastral::exibirSocioSomenteLeitura()
{
    GRIDSOCIO->hide();
    TABSOCIO->show();
    for (int i = 0; i < TABSOCIO->count(); ++i)
        TABSOCIO->setTabVisible(i, true);
    FRADADOS_SOCIO->show();
    FRADADOS_SOCIO->setEnabled(false);
    ENDERECO->show();
    ENDERECO->FRAENDERECO_PRINCIPAL_CAD->show();
    ENDERECO->setEnabled(false);
    TABREFSOCIO->show();
    // The order must follow the tabs of TABREFSOCIO, since the index in this list is also the tab
    // turned on: 0 bank, 1 commercial and, for the client, 2 restriction.
    QStringList listas = {QStringLiteral("FRAREFSOCIO_BANCARIA_GRID"), QStringLiteral("FRAREFSOCIO_COMERCIAL_GRID")};
    if (D.ficha == Ficha::Cliente)
        listas << QStringLiteral("FRAREFSOCIO_ORGRSTR_GRID");
    for (int i = 0; i < listas.size(); ++i) {
        TABREFSOCIO->setTabVisible(i, true);
        if (QWidget *w = findChild<QWidget *>(listas.at(i)))
            w->show();
    }
    BTFECHARSOCIO->show();
}

// Undoes the look at a partner by swapping the panels back. The list is not read again, and
// LBLCRSocio keeps the partner looked at.
void FichaCadastral::BTFECHARSOCIO_Click()
{
    TABSOCIO->hide();
    BTFECHARSOCIO->hide();
    GRIDSOCIO->show();
}

void FichaCadastral::BtAlterar_Click()
{
    // The partner is already on screen from "SEL_SOCIO"; the new mode opens its panels and offers
    // the save button.
    reiniciarEm(ui::modo::ALTERAR);
}

void FichaCadastral::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), D.tituloAjuda, this);
}

} // namespace arv::cadastros
