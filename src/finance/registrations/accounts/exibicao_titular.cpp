/*
 * Fills the labels that show an account holder and a bank branch, for screens that share the same
 * label names. RotulosTitular gathers a screen's labels once, and the functions here write into
 * that set: MOSTRAR_TITULAR reads the holder from the database, while mostrarEnderecoTitular takes
 * a party record already loaded. montarQuadroTitular lays the same labels out in a group box, and
 * MOSTRAR_AGENCIA does for a branch what MOSTRAR_TITULAR does for a holder. Labels not written
 * keep their earlier text, so a caller changing holders has to clear them first.
 */
#include "finance/registrations/accounts/exibicao_titular.h"

#include "core/ui/mensagens.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/party_finance/ficha_parte_dados.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace arv::cadastros {

namespace {
const QString kSemDados = QStringLiteral("NAO HA DADOS NA TABELA !");
} // namespace

// Labels are found by object name, and findChild gives null for a name the screen lacks.
// MOSTRAR_TITULAR tests only the two caption labels for null, so a screen may omit those but must
// have the others it writes to.
RotulosTitular RotulosTitular::daTela(const QWidget *tela)
{
    auto rotulo = [tela](const char *nome) { return tela->findChild<QLabel *>(QString::fromLatin1(nome)); };
    RotulosTitular r;
    r.tipo = rotulo("LBLTIPORAZAO");
    r.nome = rotulo("LBLRAZAOSOCIAL");
    r.endereco = rotulo("LBLENDERECO");
    r.numero = rotulo("LBLNUMERO");
    r.complemento = rotulo("LBLCOMPLEMENTO");
    r.bairro = rotulo("LBLBAIRRO");
    r.cidade = rotulo("LBLCIDADE");
    r.uf = rotulo("LBLUFDESTINO");
    r.cep = rotulo("LBLCEP");
    r.ddd = rotulo("LBLddd");
    r.telefone = rotulo("LBLTELEFONE");
    r.email = rotulo("LBLEMAIL");
    r.contato = rotulo("LBLCONTATO_PRINCIPAL");
    r.documento = rotulo("LBLCNPJCPF");
    r.inscricao = rotulo("LBLIERG");
    r.legendaDocumento = rotulo("LBLMOSTRACPF");
    r.legendaInscricao = rotulo("LBLMOSTRARG");
    return r;
}

// Returns the holder's person class, which is an empty string when none is stored. No value means
// nothing was shown: the code was empty, the type has no display record, or the holder was not
// found. Only the last case tells the user.
std::optional<QString> MOSTRAR_TITULAR(const QString &tipo, const QString &cRS, const RotulosTitular &r, QWidget *pai)
{
    if (cRS.isEmpty() || registroExibicaoTitular(tipo).isEmpty())
        return std::nullopt;
    const std::optional<TitularLido> t = lerTitular(tipo, cRS);
    if (!t) {
        ui::MSG(kSemDados, QString(), pai);
        return std::nullopt;
    }
    // A holder without a type text leaves the type label as it was.
    if (t->TIPO_RS) {
        r.tipo->setText(*t->TIPO_RS);
        r.tipo->show();
    }
    QString nome = t->RAZAO_SOCIAL.value_or(QString());
    // A branch goes by its own name, and by none when it has none.
    if (r.nomeDaFilial && t->RAZAO_SOCIAL && t->CADASTRO == u"FILIAL")
        nome = t->NOME_FILIAL.value_or(QString());
    r.nome->setText(nome);
    const struct {
        QLabel *rotulo;
        const QString &valor;
    } campos[] = {{r.endereco, t->ENDERECO}, {r.numero, t->NUMERO}, {r.complemento, t->COMPLEMENTO},
                  {r.bairro, t->BAIRRO},     {r.cidade, t->CIDADE}, {r.telefone, t->TELEFONE},
                  {r.uf, t->UF},             {r.email, t->EMAIL},   {r.ddd, t->DDD},
                  {r.cep, t->CEP}};
    for (const auto &c : campos)
        c.rotulo->setText(c.valor);
    const QString classe = t->CLASSE.value_or(QString());
    // Documents by the person class; a class naming no document kind shows none,
    // where the documents of the holder shown before would stand under this one.
    if (!t->CLASSE) {
        r.inscricao->hide();
        r.documento->hide();
    } else if (classe == u"F" || classe == u"J") {
        const bool pessoa = classe == u"F";
        r.inscricao->setText(pessoa ? t->RG : t->IE);
        r.documento->setText(pessoa ? t->CPF : t->CNPJ);
        if (r.legendaInscricao)
            r.legendaInscricao->setText(pessoa ? QStringLiteral("RG:") : QStringLiteral("I. E:"));
        if (r.legendaDocumento)
            r.legendaDocumento->setText(pessoa ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
        // An earlier holder without a class may have hidden both labels, so they are shown again
        // here.
        r.inscricao->show();
        r.documento->show();
    } else {
        r.inscricao->clear();
        r.documento->clear();
    }
    return classe;
}

// Constructing the layout on quadro installs it there, and Qt then makes the labels children of
// that box. The labels must exist beforehand. The layout is returned so that the caller can go on
// working with it.
QFormLayout *montarQuadroTitular(QGroupBox *quadro, const RotulosTitular &r, const QString &legendaDocumento,
                                 const QString &legendaInscricao)
{
    auto linha = [](std::initializer_list<QLabel *> rotulos) {
        auto *h = new QHBoxLayout;
        for (QLabel *l : rotulos)
            h->addWidget(l);
        // The stretch takes the spare width, keeping the labels of a row together on the left.
        h->addStretch(1);
        return h;
    };
    auto *f = new QFormLayout(quadro);
    f->addRow(QStringLiteral("TIPO .:"), r.tipo);
    f->addRow(QStringLiteral("RAZÃO SOCIAL .:"), r.nome);
    f->addRow(legendaDocumento, r.documento);
    f->addRow(legendaInscricao, r.inscricao);
    f->addRow(QStringLiteral("ENDEREÇO .:"), linha({r.endereco, r.numero, r.complemento}));
    f->addRow(QStringLiteral("BAIRRO/CIDADE .:"), linha({r.bairro, r.cidade, r.uf, r.cep}));
    f->addRow(QStringLiteral("TELEFONE .:"), linha({r.ddd, r.telefone}));
    f->addRow(QStringLiteral("EMAIL .:"), r.email);
    f->addRow(QStringLiteral("CONTATO .:"), r.contato);
    return f;
}

// Writes address and contact only; type, name and documents stay as they are. A field without a
// value empties its label, so nothing of an earlier party remains there.
void mostrarEnderecoTitular(const CadastroParte &c, const RotulosTitular &r)
{
    const struct {
        QLabel *rotulo;
        const db::Campo &valor;
    } campos[] = {{r.endereco, c.endereco}, {r.numero, c.numero}, {r.complemento, c.complemento},
                  {r.bairro, c.bairro},     {r.cidade, c.cidade}, {r.uf, c.uf},
                  {r.ddd, c.ddd},           {r.cep, c.cep},       {r.telefone, c.telefone},
                  {r.email, c.email},       {r.contato, c.contato}};
    for (const auto &k : campos)
        k.rotulo->setText(k.valor.value_or(QString()));
}

// An empty bank code changes nothing and gives no message; a code that finds no bank is told to
// the user, and the labels also stay as they were.
void MOSTRAR_AGENCIA(const QString &cBCO, const RotulosAgencia &r, QWidget *pai)
{
    if (cBCO.isEmpty())
        return;
    const std::optional<BancoLido> b = lerBanco(cBCO);
    if (!b) {
        ui::MSG(kSemDados, QString(), pai);
        return;
    }
    r.agencia->setText(b->AGENCIA);
    r.gerente->setText(b->GERENTE);
    QString endereco = b->ENDERECO.value_or(QString());
    // The parts are joined by hyphens, as in "RUA A-10-SALA 2". The complement is added only after
    // a number, so an address without one shows the street alone.
    if (b->ENDERECO && b->NUMERO) {
        endereco += u'-' + *b->NUMERO;
        if (b->COMPLEMENTO)
            endereco += u'-' + *b->COMPLEMENTO;
    }
    r.endereco->setText(endereco);
    QString fone = b->TELEFONE.value_or(QString());
    // The area code follows the number: 33334444 with DDD 11 reads "33334444-11". Without a number
    // the label is empty, even if a DDD is stored.
    if (b->TELEFONE && b->DDD)
        fone += u'-' + *b->DDD;
    r.telefone->setText(fone);
    r.numeroBanco->setText(b->NR_BCO_CENTRAL.value_or(QString()));
    // Without a central-bank entry the trade name shown stays.
    if (b->NR_BCO_CENTRAL)
        r.fantasiaBanco->setText(b->FANTASIA_BANCO);
}

} // namespace arv::cadastros
