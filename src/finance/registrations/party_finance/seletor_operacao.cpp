/*
 * Runs five dependent combo boxes in which a type decides the forms, operations, instalment counts
 * and terms on offer. Each pick by the user goes through rodar, which lets an optional guard wrap
 * the step, then updates escolha_ and the boxes that depend on it, and ends by signalling the
 * change. The profile in the configuration selects among variants of the same rules. A stored
 * choice takes another path: escolhaGuardada turns database fields into an EscolhaOperacao, and
 * mostrar fills the lists from its type before selecting the stored items. A code of 0 stands for
 * no choice, except for the term, which uses an empty optional.
 */
#include "finance/registrations/party_finance/seletor_operacao.h"

#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "finance/registrations/operations/prazo_opfi.h"

#include <QComboBox>
#include <QFormLayout>
#include <QScopedValueRollback>

namespace arv::cadastros {

namespace {

void encher(QComboBox *c, const std::vector<ItemCatalogo> &itens)
{
    c->clear();
    for (const ItemCatalogo &i : itens)
        c->addItem(i.nome, i.codigo);
    // Qt makes the first item added to an empty combo current, so the index is put back to leave
    // nothing chosen.
    c->setCurrentIndex(-1);
}

// Chooses the item of the key; a stored key the list lacks is added, so the
// screen shows what is stored.
void mostrarItem(QComboBox *c, qint32 codigo, const QString &nome)
{
    // Both parts must be empty to mean "nothing": code 0 with a name goes on and is shown, which
    // is how a name without a known code gets displayed.
    if (codigo == 0 && nome.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    // The match is by code alone, so when the list has the code its own text is shown, even if the
    // stored name differs.
    int i = c->findData(codigo);
    if (i < 0) {
        c->addItem(nome, codigo);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// Index -1, meaning no selection, gives 0, the same value as an item without a code.
qint32 chaveDoItem(const QComboBox *c, int i)
{
    return i >= 0 ? c->itemData(i).toInt() : 0;
}

// Types whose operation is the one named like the type.
bool tipoComOperacaoPropria(qint32 t)
{
    // Types 4 and 8 are left out because the customer order shows their name without an operation
    // code. The finance records' switch in preencherDoTipo lists the same six types, so a change
    // here has to be matched there.
    return t == 5 || t == 6 || t == 7 || t == 9 || t == 10 || t == 17;
}

const QString kFormaRecusada = QStringLiteral("ESTA FORMA DE OPERAÇÃO FINANCEIRA NÃO SE APLICA A DEFINIÇÃO DE FATURAMENTO");
const QString kOperacaoRecusada = QStringLiteral("ESTA OPERAÇÃO FINANCEIRA NÃO SE APLICA A DEFINIÇÃO DE FATURAMENTO");

} // namespace

namespace {
// Sets the side alone; every other setting keeps the default given by ConfiguracaoSeletor.
ConfiguracaoSeletor configuracaoDoLado(Lado lado)
{
    ConfiguracaoSeletor c;
    c.lado = lado;
    return c;
}
} // namespace

SeletorOperacao::SeletorOperacao(Lado lado, QWidget *pai) : SeletorOperacao(configuracaoDoLado(lado), pai) {}

// The combos take their names from the parameter and not from config_, so they do not depend on
// when config_ is initialised.
SeletorOperacao::SeletorOperacao(const ConfiguracaoSeletor &configuracao, QWidget *pai)
    : QWidget(pai),
      CMBTIPO_OPFI(ui::kit::lista(this, configuracao.nomes.tipo)),
      CMBFORMA_OPFI(ui::kit::lista(this, configuracao.nomes.forma)),
      CMBOPFI(ui::kit::lista(this, configuracao.nomes.operacao)),
      CMBPARCELA(ui::kit::lista(this, configuracao.nomes.parcela)),
      CMBPRAZO_OPFI(ui::kit::lista(this, configuracao.nomes.prazo)),
      config_(configuracao)
{
    // At least 20 characters wide; the lists keep sizing to their texts.
    for (QComboBox *c : {CMBTIPO_OPFI, CMBFORMA_OPFI, CMBOPFI, CMBPARCELA, CMBPRAZO_OPFI})
        c->setMinimumContentsLength(20);
    if (config_.layoutProprio) {
        auto *f = new QFormLayout(this);
        f->setContentsMargins(0, 0, 0, 0);
        f->addRow(QStringLiteral("TIPO"), CMBTIPO_OPFI);
        f->addRow(QStringLiteral("FORMA"), CMBFORMA_OPFI);
        f->addRow(QStringLiteral("OPERAÇÃO FINANCEIRA"), CMBOPFI);
        f->addRow(QStringLiteral("PARCELAS"), CMBPARCELA);
        f->addRow(QStringLiteral("PRAZO"), CMBPRAZO_OPFI);
    } else {
        // The screen takes the combos into its own frames; this widget keeps only the rules.
        hide();
    }
    // Qt emits activated for a user's pick, also when the same item is picked again, but not for
    // setCurrentIndex. The code can therefore fill and move the boxes without setting off these
    // reactions.
    connect(CMBTIPO_OPFI, &QComboBox::activated, this,
            [this] { rodar(Etapa::Tipo, &SeletorOperacao::tipoEscolhidoPeloUsuario); });
    connect(CMBFORMA_OPFI, &QComboBox::activated, this, [this] { rodar(Etapa::Forma, &SeletorOperacao::formaEscolhida); });
    connect(CMBOPFI, &QComboBox::activated, this,
            [this] { rodar(Etapa::Operacao, &SeletorOperacao::operacaoEscolhidaPeloUsuario); });
    connect(CMBPARCELA, &QComboBox::activated, this, [this] { rodar(Etapa::Parcela, &SeletorOperacao::parcelaEscolhida); });
    connect(CMBPRAZO_OPFI, &QComboBox::activated, this, [this] { rodar(Etapa::Prazo, &SeletorOperacao::prazoEscolhido); });
    // Nobody outside can be connected yet, so the signals sent by this first fill reach no
    // listener.
    recarregar();
}

// With a guard set, the step runs when the guard calls it, and the guard receives the stage as a
// tag. Without one it runs at once.
void SeletorOperacao::rodar(Etapa etapa, void (SeletorOperacao::*reacao)())
{
    if (guarda_)
        guarda_(etapa, [this, reacao] { (this->*reacao)(); });
    else
        (this->*reacao)();
}

// The guard has to call the step before it returns: some callers capture a name by reference, and
// the code after the call reads what the step wrote to escolha_.
void SeletorOperacao::rodar(Etapa etapa, const std::function<void()> &passo)
{
    if (guarda_)
        guarda_(etapa, passo);
    else
        passo();
}

void SeletorOperacao::recarregar()
{
    encher(CMBTIPO_OPFI, itensTiposDoLado(config_.lado));
    limparEscolha();
}

// Replaces the side's types with the caller's list and drops the current choice; a later
// recarregar brings the side's list back.
void SeletorOperacao::definirTipos(const std::vector<ItemCatalogo> &tipos)
{
    encher(CMBTIPO_OPFI, tipos);
    limparEscolha();
}

// Keeps the list of types and drops just its selection, while the four dependent lists are emptied
// and disabled until a type is chosen. escolha_ is reset first so that listeners to both signals
// read an empty choice.
void SeletorOperacao::limparEscolha()
{
    escolha_ = {};
    CMBTIPO_OPFI->setCurrentIndex(-1);
    for (QComboBox *c : {CMBFORMA_OPFI, CMBOPFI, CMBPARCELA, CMBPRAZO_OPFI}) {
        c->clear();
        c->setEnabled(false);
    }
    Q_EMIT parcelamentoVisivel(false);
    Q_EMIT escolhaMudou();
}

// Gives the flags that filter the operation list. Any side other than Despesa counts as SELR, and
// ficha() is tested before the Boleto side, so it wins. Type 2 gives SELD and P_AV on a record,
// PgBL and P_AV on a Boleto selector that is no record, and otherwise the side's flag with P_AV.
QStringList SeletorOperacao::flagsOperacoes(qint32 tipo) const
{
    const QString lado = config_.lado == Lado::Despesa ? QStringLiteral("SELD") : QStringLiteral("SELR");
    const QString seld = QStringLiteral("SELD");
    switch (tipo) {
    case 1: return {lado, QStringLiteral("P_AP")};
    case 2:
        if (ficha())
            return {seld, QStringLiteral("P_AV")};
        if (config_.lado == Lado::Boleto)
            return {QStringLiteral("PgBL"), QStringLiteral("P_AV")};
        return {lado, QStringLiteral("P_AV")};
    case 3:
        if (ficha())
            return {QStringLiteral("P_PA")};
        return {lado, QStringLiteral("P_PA")};
    case 16: return {ficha() ? seld : lado, QStringLiteral("P_DP")};
    default: return {QStringLiteral("P_DF")};
    }
}

// Rebuilds the dependent lists for a type and writes what the type implies into escolha_. Frete
// leaves first, type 1 is common to the other profiles, and then a profile either returns with its
// own rules or falls through to the shared switch at the end. It sends none of the selector's
// signals. The user's path resets escolha_ beforehand, and mostrar overwrites it afterwards.
void SeletorOperacao::preencherDoTipo(qint32 t, const QString &nome)
{
    // The customer order's types 4 and 8 leave the operation list as it was.
    const bool manterOperacoes = config_.perfil == PerfilSeletor::CobrancaOcc && (t == 4 || t == 8);
    for (QComboBox *c : {CMBFORMA_OPFI, CMBOPFI, CMBPARCELA, CMBPRAZO_OPFI})
        if (c != CMBOPFI || !manterOperacoes)
            c->clear();
    // Within this function they are enabled again through oferecerParcelas, which type 3 calls in
    // every profile but FiltroOcf.
    CMBPARCELA->setEnabled(false);
    CMBPRAZO_OPFI->setEnabled(false);
    if (config_.perfil == PerfilSeletor::Frete) {
        preencherDoTipoFrete(t, nome);
        return;
    }
    // Type 1 has several forms, so none is preselected and the form code stays unset until the
    // user picks one.
    if (t == 1) {
        encher(CMBFORMA_OPFI, itensFormasDoTipo(t));
        CMBFORMA_OPFI->setEnabled(true);
        encher(CMBOPFI, itensOperacoesComFlags(flagsOperacoes(t)));
        CMBOPFI->setEnabled(true);
        escolha_.vencimentoEditavel = true;
        return;
    }
    // Every other type stands for its own form: the one named like it.
    encher(CMBFORMA_OPFI, itensFormasDoTipo(t));
    if (const std::optional<ItemCatalogo> f = formaDoTipo(t, nome)) {
        mostrarItem(CMBFORMA_OPFI, f->codigo, f->nome);
        escolha_.forma = f->nome;
        escolha_.fOPFI = f->codigo;
    } else {
        // No catalogue form was found: the name is shown with code 0, and fOPFI is not written.
        mostrarItem(CMBFORMA_OPFI, 0, nome);
        escolha_.forma = nome;
    }
    // Elsewhere the form follows from the type and is locked. ReparoOcf unlocks it for type 3
    // further down.
    CMBFORMA_OPFI->setEnabled(t == 3
                              && (config_.perfil == PerfilSeletor::FichaFornecedor
                                  || config_.perfil == PerfilSeletor::CobrancaOcc
                                  || config_.perfil == PerfilSeletor::DespesaSocio));
    CMBOPFI->setEnabled(true);
    if (config_.perfil == PerfilSeletor::CobrancaOcc) {
        // Every branch returns, so this profile does not reach the shared switch. Types 2 and 16
        // ask for SELD whatever the side.
        switch (t) {
        case 2: encher(CMBOPFI, itensOperacoesComFlags({QStringLiteral("SELD"), QStringLiteral("P_AV")})); return;
        case 16: encher(CMBOPFI, itensOperacoesComFlags({QStringLiteral("SELD"), QStringLiteral("P_DP")})); return;
        case 3:
            encher(CMBOPFI, itensTiposComoOperacoes(QStringLiteral("P_PA")));
            oferecerParcelas();
            return;
        case 4:
        case 8: mostrarNomeSemCodigo(nome); return;
        default:
            if (tipoComOperacaoPropria(t)) {
                escolha_.vencimentoEditavel = true;
                escolherOperacaoFixa(nome);
                return;
            }
            encher(CMBOPFI, itensTiposComoOperacoes(QStringLiteral("P_DF")));
            escolha_.vencimentoEditavel = true;
            return;
        }
    }
    if (config_.perfil == PerfilSeletor::ReparoOcf) {
        // The types that break go on to the shared switch, so type 5 gets its fixed operation
        // there. Type 3 and unlisted types finish here; an unlisted 11, for example, gets the P_DF
        // list and an editable due date.
        switch (t) {
        case 2: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 16: case 17: break;
        case 3:
            CMBFORMA_OPFI->setEnabled(true);
            encher(CMBOPFI, itensOperacoesComFlags({QStringLiteral("P_PA")}));
            oferecerParcelas();
            return;
        default:
            encher(CMBOPFI, itensTiposComoOperacoes(QStringLiteral("P_DF")));
            escolha_.vencimentoEditavel = true;
            return;
        }
    }
    if (config_.perfil == PerfilSeletor::DespesaSocio && (t == 4 || t == 8)) {
        mostrarOperacaoSemCodigo(CMBFORMA_OPFI->currentText());
        return;
    }
    if (config_.perfil == PerfilSeletor::FiltroOcf) {
        switch (t) {
        case 3: encher(CMBOPFI, itensTiposComoOperacoes(QStringLiteral("P_PA"))); return;
        case 4:
            // Replaces whatever code formaDoTipo found, while the form box keeps the item already
            // shown. Type 8 keeps the code found.
            escolha_.fOPFI = 4;
            mostrarOperacaoSemCodigo(CMBFORMA_OPFI->currentText());
            return;
        case 8: mostrarOperacaoSemCodigo(CMBFORMA_OPFI->currentText()); return;
        default: break;
        }
    }
    // On the finance records the type runs the instalment and the operation
    // handlers, each under its own tag.
    switch (t) {
    // handlersProprios_ decides whether the follow-up steps here pass through the guard: it is set
    // during a user's pick on a record, and a display calls them directly.
    case 2:
    case 16: encher(CMBOPFI, itensOperacoesComFlags(flagsOperacoes(t))); break;
    case 3:
        encher(CMBOPFI, itensOperacoesComFlags(flagsOperacoes(t)));
        if (handlersProprios_)
            rodar(Etapa::Parcela, &SeletorOperacao::oferecerParcelas);
        else
            oferecerParcelas();
        break;
    case 4:
    case 8: escolherOperacaoFixaNaEtapa(nome); break;
    case 5: case 6: case 7: case 9: case 10: case 17:
        escolha_.vencimentoEditavel = true;
        escolherOperacaoFixaNaEtapa(nome);
        break;
    default:
        encher(CMBOPFI, itensOperacoesComFlags(flagsOperacoes(t)));
        escolha_.vencimentoEditavel = true;
        break;
    }
}

// Frete variant of the fill. CMBOPFI is enabled first, and escolherOperacaoFixa disables it again
// for types with a single operation.
void SeletorOperacao::preencherDoTipoFrete(qint32 t, const QString &nome)
{
    CMBOPFI->setEnabled(true);
    if (t == 1) {
        encher(CMBFORMA_OPFI, itensFormasDoTipo(t));
        CMBFORMA_OPFI->setEnabled(true);
        encher(CMBOPFI, itensTiposComoOperacoes(QStringLiteral("P_AP")));
        return;
    }
    // Cash and instalments name their form; any other type is its own form and operation.
    const QString forma = t == 2 ? QStringLiteral("A VISTA") : t == 3 ? QStringLiteral("PARCELADO") : nome;
    // Type 2 is stored as "A VISTA" and type 3 as "PARCELADO", whatever the type's own name. The
    // code is looked up from that text, so changing the text changes which form is found.
    escolha_.forma = forma;
    escolha_.fOPFI = codigoForma(forma);
    mostrarItem(CMBFORMA_OPFI, escolha_.fOPFI, forma);
    CMBFORMA_OPFI->setEnabled(false);
    // The count's and the operation's steps run as their own handlers, under their own tags.
    switch (t) {
    case 2: encher(CMBOPFI, itensTiposComoOperacoes(QStringLiteral("P_AV"))); break;
    case 3:
        encher(CMBOPFI, itensTiposComoOperacoes(QStringLiteral("P_PA")));
        // Goes through rodar on a display too, since this profile does not consult
        // handlersProprios_.
        rodar(Etapa::Parcela, &SeletorOperacao::oferecerParcelas);
        break;
    default:
        rodar(Etapa::Operacao, [this, &nome] { escolherOperacaoFixa(nome); });
        break;
    }
}

// Starts a new choice from a type. An empty selection returns before anything is wiped; otherwise
// the old form, operation, count, term and days are all dropped before the lists are refilled.
void SeletorOperacao::tipoEscolhidoPeloUsuario()
{
    const int i = CMBTIPO_OPFI->currentIndex();
    const QString nome = CMBTIPO_OPFI->currentText();
    if (i < 0 || nome.isEmpty())
        return;
    escolha_ = {};
    escolha_.tipo = nome;
    escolha_.tOPFI = chaveDoItem(CMBTIPO_OPFI, i);
    {
        // The user's pick on a finance record runs the other handlers as its own steps;
        // a display fills the boxes under its own trap.
        const QScopedValueRollback etapas(handlersProprios_, ficha());
        preencherDoTipo(escolha_.tOPFI, nome);
    }
    Q_EMIT parcelamentoVisivel(escolha_.tOPFI == 3);
    Q_EMIT tipoEscolhido(escolha_.tOPFI);
    // A type named like its operation has chosen it: the operation's own rules follow.
    if (escolha_.OPFI != 0 && ficha())
        rodar(Etapa::Operacao, [this] {
            if (!recusarOperacao())
                Q_EMIT operacaoEscolhida(escolha_.OPFI);
        });
    // On the customer order a type that is its own operation runs the operation's
    // reaction, found by the name or not.
    if (config_.perfil == PerfilSeletor::CobrancaOcc && tipoComOperacaoPropria(escolha_.tOPFI))
        Q_EMIT operacaoEscolhida(escolha_.OPFI);
    Q_EMIT escolhaMudou();
}

void SeletorOperacao::escolherOperacaoFixaNaEtapa(const QString &nome)
{
    if (handlersProprios_)
        rodar(Etapa::Operacao, [this, &nome] { escolherOperacaoFixa(nome); });
    else
        escolherOperacaoFixa(nome);
}

// Reduces the list to one locked item. The name is kept in escolha_ even when the lookup yields 0,
// unlike in the two methods below, which clear it.
void SeletorOperacao::escolherOperacaoFixa(const QString &nome)
{
    const qint32 codigo = codigoOperacao(nome);
    CMBOPFI->clear();
    CMBOPFI->addItem(nome, codigo);
    CMBOPFI->setCurrentIndex(0);
    CMBOPFI->setEnabled(false);
    escolha_.operacao = nome;
    escolha_.OPFI = codigo;
}

// The operation shows a name and holds no code: the filter takes no operation.
void SeletorOperacao::mostrarOperacaoSemCodigo(const QString &nome)
{
    CMBOPFI->clear();
    CMBOPFI->addItem(nome, 0);
    CMBOPFI->setCurrentIndex(0);
    CMBOPFI->setEnabled(false);
    escolha_.operacao.clear();
    escolha_.OPFI = 0;
}

// The type's name shown as the operation over the list the earlier type left:
// no operation is chosen, and the order's checks ask for one.
void SeletorOperacao::mostrarNomeSemCodigo(const QString &nome)
{
    int i = -1;
    // Reuses an entry only if both the text and code 0 match, so repeated picks of types 4 or 8 do
    // not pile up duplicates. An entry with the same text and a real code is passed over, because
    // selecting it would make the box hold an operation.
    for (int k = 0; k < CMBOPFI->count() && i < 0; ++k)
        if (CMBOPFI->itemText(k) == nome && CMBOPFI->itemData(k).toInt() == 0)
            i = k;
    if (i < 0) {
        CMBOPFI->addItem(nome, 0);
        i = CMBOPFI->count() - 1;
    }
    CMBOPFI->setCurrentIndex(i);
    CMBOPFI->setEnabled(false);
    escolha_.operacao.clear();
    escolha_.OPFI = 0;
}

// Drops the selection but leaves the list and its enabled state, so the user can pick again at
// once.
void SeletorOperacao::limparOperacao()
{
    CMBOPFI->setCurrentIndex(-1);
    escolha_.operacao.clear();
    escolha_.OPFI = 0;
    Q_EMIT escolhaMudou();
}

// Leaves the signal to limparOperacao, so listeners are told once, after both form and operation
// are empty.
void SeletorOperacao::limparForma()
{
    CMBFORMA_OPFI->setCurrentIndex(-1);
    escolha_.forma.clear();
    escolha_.fOPFI = 0;
    escolha_.dias.clear();
    limparOperacao();
}

void SeletorOperacao::formaEscolhida()
{
    const int i = CMBFORMA_OPFI->currentIndex();
    const QString nome = CMBFORMA_OPFI->currentText();
    if (i < 0 || nome.isEmpty())
        return;
    // This form is refused on the client's record: the selection is undone and listeners are told,
    // while the operation stays as it was.
    if (config_.perfil == PerfilSeletor::FichaCliente && nome == u"ATRASADO") {
        ui::MSG(kFormaRecusada, QString(), window());
        CMBFORMA_OPFI->setCurrentIndex(-1);
        escolha_.forma.clear();
        escolha_.fOPFI = 0;
        Q_EMIT escolhaMudou();
        return;
    }
    escolha_.forma = nome;
    escolha_.fOPFI = chaveDoItem(CMBFORMA_OPFI, i);
    // Outside the records the form also decides the due date. A name read as 30 days gives dias =
    // {30} and a fixed date; form 1366 gives no days and an editable date.
    if (!ficha()) {
        escolha_.dias.clear();
        // Form 1366 and a name that is no term leave the due date to the user.
        const std::optional<int> dias = escolha_.fOPFI == 1366 ? std::nullopt : diasDaForma(nome);
        if (dias)
            escolha_.dias = {*dias};
        // Tests whether a term exists, not its value: a term of 0 days still fixes the due date.
        escolha_.vencimentoEditavel = !dias;
    }
    Q_EMIT escolhaMudou();
}

// Applies to the client's record except for type 3. Codes 21 and 25 are refused, and 18 as well on
// the service selector, so 18 passes when servico is false. On refusal it clears the operation and
// returns true, but signals nothing: that is left to the caller.
bool SeletorOperacao::recusarOperacao()
{
    if (config_.perfil != PerfilSeletor::FichaCliente || escolha_.tOPFI == 3)
        return false;
    const qint32 op = escolha_.OPFI;
    if (op != 21 && op != 25 && !(config_.servico && op == 18))
        return false;
    ui::MSG(kOperacaoRecusada, QString(), window());
    CMBOPFI->setCurrentIndex(-1);
    escolha_.OPFI = 0;
    escolha_.operacao.clear();
    return true;
}

void SeletorOperacao::operacaoEscolhidaPeloUsuario()
{
    const int i = CMBOPFI->currentIndex();
    const QString nome = CMBOPFI->currentText();
    if (i < 0 || nome.isEmpty())
        return;
    // Stored before the check because recusarOperacao reads the code from escolha_ and clears it
    // again on refusal.
    escolha_.operacao = nome;
    escolha_.OPFI = chaveDoItem(CMBOPFI, i);
    if (recusarOperacao()) {
        // The frames the earlier operation opened go with it.
        Q_EMIT operacaoEscolhida(0);
        Q_EMIT escolhaMudou();
        return;
    }
    // A new operation asks for the instalments' term again.
    // On the client's record the operation runs the instalment handler under its own tag.
    if (config_.perfil == PerfilSeletor::FichaCliente && escolha_.tOPFI == 3)
        rodar(Etapa::Parcela, &SeletorOperacao::reconstruirPrazos);
    else if ((config_.perfil == PerfilSeletor::ReparoOcf || config_.perfil == PerfilSeletor::CobrancaOcc)
             && escolha_.tOPFI == 3)
        reconstruirPrazos();
    // Sent after any reset of the term, so listeners read a choice that fits the new operation.
    // Profiles not named above, such as FichaFornecedor, keep the term.
    Q_EMIT operacaoEscolhida(escolha_.OPFI);
    Q_EMIT escolhaMudou();
}

void SeletorOperacao::parcelaEscolhida()
{
    const int i = CMBPARCELA->currentIndex();
    if (i < 0)
        return;
    // The count comes from the item's data, not its text, and must be stored before
    // reconstruirPrazos, which lists the terms for it.
    escolha_.parcelas = chaveDoItem(CMBPARCELA, i);
    reconstruirPrazos();
    Q_EMIT escolhaMudou();
}

// The instalment kinds offer two to six instalments, two chosen.
void SeletorOperacao::oferecerParcelas()
{
    // Adds without clearing, so it relies on preencherDoTipo having emptied CMBPARCELA; a second
    // call alone would double the list.
    for (int n = 2; n <= 6; ++n)
        CMBPARCELA->addItem(QString::number(n) + QStringLiteral(" PARCELA"), n);
    CMBPARCELA->setEnabled(true);
    CMBPARCELA->setCurrentIndex(0);
    // Selecting index 0 from code does not run parcelaEscolhida, so the count of 2 is written here
    // by hand.
    escolha_.parcelas = 2;
    reconstruirPrazos();
}

// Needs escolha_.parcelas to be set already, and leaves the signal to its callers.
void SeletorOperacao::reconstruirPrazos()
{
    // The term belongs to the count: a new count, or a new operation on the
    // client's record, asks for the term again.
    escolha_.pOPFI.reset();
    // The days go with the term, since they were derived from it and would otherwise belong to the
    // earlier count.
    escolha_.prazo.clear();
    escolha_.dias.clear();
    encher(CMBPRAZO_OPFI, itensPrazosDaContagem(escolha_.parcelas));
    CMBPRAZO_OPFI->setEnabled(true);
}

void SeletorOperacao::prazoEscolhido()
{
    const int i = CMBPRAZO_OPFI->currentIndex();
    const QString nome = CMBPRAZO_OPFI->currentText();
    if (i < 0 || nome.isEmpty())
        return;
    escolha_.prazo = nome;
    escolha_.pOPFI = chaveDoItem(CMBPRAZO_OPFI, i);
    escolha_.dias.clear();
    // Copies the term's days in order, for at most six slots however large tpar is. With tpar 3
    // and days 30, 60 and 90, dias becomes {30, 60, 90}; an empty second slot gives {30, 90}. If
    // no term is read, dias stays empty.
    if (!ficha())
        if (const std::optional<Prazo> p = lerPrazo(*escolha_.pOPFI))
            for (int k = 0; k < p->tpar && k < 6; ++k)
                if (p->dias[k])
                    escolha_.dias.push_back(*p->dias[k]);
    Q_EMIT escolhaMudou();
}

// Shows a stored choice without asking the user anything. The lists must be filled from the type
// first, because filling clears the boxes and would lose the stored selections.
void SeletorOperacao::mostrar(const EscolhaOperacao &escolha)
{
    if (escolha.tOPFI != 0) {
        mostrarItem(CMBTIPO_OPFI, escolha.tOPFI, escolha.tipo);
        preencherDoTipo(escolha.tOPFI, escolha.tipo);
    } else {
        CMBTIPO_OPFI->setCurrentIndex(-1);
        for (QComboBox *c : {CMBFORMA_OPFI, CMBOPFI, CMBPARCELA, CMBPRAZO_OPFI}) {
            c->clear();
            c->setEnabled(false);
        }
    }
    // Overwrites the defaults that preencherDoTipo wrote, including the due date setting and the
    // preselected count of 2.
    escolha_ = escolha;
    mostrarItem(CMBFORMA_OPFI, escolha.fOPFI, escolha.forma);
    mostrarItem(CMBOPFI, escolha.OPFI, escolha.operacao);
    if (escolha.tOPFI == 3) {
        // A count of 0 is none chosen: the list offers the counts, and no term until one is.
        if (escolha.parcelas == 0) {
            CMBPARCELA->setCurrentIndex(-1);
            CMBPRAZO_OPFI->clear();
        } else {
            // The fill preselected 2, so a stored 4 is selected here and the terms are listed
            // again for 4. A stored 8 is beyond the offered range and is appended as "8 PARCELA".
            mostrarItem(CMBPARCELA, escolha.parcelas, QString::number(escolha.parcelas) + QStringLiteral(" PARCELA"));
            encher(CMBPRAZO_OPFI, itensPrazosDaContagem(escolha.parcelas));
        }
        // Needed for FiltroOcf, whose type 3 does not go through oferecerParcelas and so leaves
        // this box disabled.
        CMBPRAZO_OPFI->setEnabled(true);
    }
    // Runs for any type: where the list is empty, the stored term is added as its single item.
    if (escolha.pOPFI)
        mostrarItem(CMBPRAZO_OPFI, *escolha.pOPFI, escolha.prazo);
    // Neither tipoEscolhido nor operacaoEscolhida is sent, so reactions meant for a user's pick do
    // not run on a display.
    Q_EMIT parcelamentoVisivel(escolha.tOPFI == 3);
    Q_EMIT escolhaMudou();
}

// Converts the stored fields into a choice that mostrar can show. The days and the due date
// setting are not read from storage and keep their defaults.
EscolhaOperacao escolhaGuardada(const OperacaoGuardada &o)
{
    // A null field and text that is no number both give an empty optional, while "0" gives 0, so
    // each caller below can choose its own fallback.
    const auto inteiro = [](const db::Campo &c) -> std::optional<qint32> {
        bool ok = false;
        const qint32 v = c ? c->toInt(&ok) : 0;
        return ok ? std::optional<qint32>(v) : std::nullopt;
    };
    EscolhaOperacao e;
    e.tOPFI = inteiro(o.tOPFI).value_or(0);
    e.tipo = o.tipo.value_or(QString());
    e.fOPFI = inteiro(o.fOPFI).value_or(0);
    e.forma = o.forma.value_or(QString());
    e.OPFI = inteiro(o.OPFI).value_or(0);
    e.operacao = o.operacao.value_or(QString());
    // A missing count becomes 1, but a stored 0 stays 0, which mostrar treats as no count chosen
    // for type 3.
    e.parcelas = inteiro(o.TPAR).value_or(1);
    // Kept optional, so a missing term stays distinct from a stored code of 0.
    e.pOPFI = inteiro(o.pOPFI);
    e.prazo = o.prazo.value_or(QString());
    return e;
}

} // namespace arv::cadastros
