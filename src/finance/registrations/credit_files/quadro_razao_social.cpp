/*
 * Builds the register frame of a credit screen and fills it from one database row.
 * montarRazaoSocial has to run first, since both display methods write straight into the labels it
 * creates. exibirRazaoSocial hands the name, address and class to exibirIdentificacao, then picks
 * the documents by CLASSE. Whether the two document captions follow the class depends on the
 * caption pointers, which stay null on a screen with fixed captions.
 */
#include "finance/registrations/credit_files/quadro_razao_social.h"

#include "core/db/resultado.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace arv::cadastros {

namespace kit = ui::kit;

// Creates the labels as children of the frame, so Qt frees them with it and the struct only points
// at them. LBLMOSTRARG and LBLMOSTRACPF are set only with documentosNomeados; their null value
// later tells the layout table and exibirRazaoSocial that the captions are fixed.
QGridLayout *QuadroRazaoSocial::montarRazaoSocial(QWidget *pai, const LegendasRazaoSocial &legendas)
{
    FRARAZAOSOCIAL = kit::quadro(pai, "FRARAZAOSOCIAL");
    QGroupBox *f = FRARAZAOSOCIAL;
    LBLTIPORAZAO = kit::legenda(f, QStringLiteral("TIPO DE RAZAO SOCIAL"), "LBLTIPORAZAO");
    LBLRAZAOSOCIAL = kit::valor(f, "LBLRAZAOSOCIAL", kValorFicha);
    LBLENDERECO = kit::valor(f, "LBLENDERECO", kValorFicha);
    LBLNUMERO = kit::valor(f, "LBLNUMERO", kValorFicha);
    LBLCOMPLEMENTO = kit::valor(f, "LBLCOMPLEMENTO", kValorFicha);
    LBLBAIRRO = kit::valor(f, "LBLBAIRRO", kValorFicha);
    LBLCIDADE = kit::valor(f, "LBLCIDADE", kValorFicha);
    LBLTELEFONE = kit::valor(f, "LBLTELEFONE", kValorFicha);
    LBLUFDESTINO = kit::valor(f, "LBLUFDESTINO", kValorFicha);
    LBLEMAIL = kit::valor(f, "LBLEMAIL", kValorFicha);
    LBLddd = kit::valor(f, "LBLddd", kValorFicha);
    LBLCEP = kit::valor(f, "LBLCEP", kValorFicha);
    LBLCLASSE = kit::valor(f, "LBLCLASSE", kValorFicha);
    if (legendas.documentosNomeados)
        LBLMOSTRARG = kit::legenda(f, legendas.inscricao, "LBLMOSTRARG");
    LBLIERG = kit::valor(f, "LBLIERG", kValorFicha);
    if (legendas.documentosNomeados)
        LBLMOSTRACPF = kit::legenda(f, legendas.documento, "LBLMOSTRACPF");
    LBLCNPJCPF = kit::valor(f, "LBLCNPJCPF", kValorFicha);
    LBLCONTATO_PRINCIPAL = kit::valor(f, "LBLCONTATO_PRINCIPAL", kValorFicha);

    // Each caption before its value, in the order of the grid.
    const struct {
        QLabel *legenda, *valor;
        // The caption goes in coluna and the value starts in coluna + 1, over extensao columns.
        // The e-mail entry {4, 2, 3} puts its caption in column 2 and its value across columns 3
        // to 5.
        int linha, coluna, extensao = 1;
    } pares[] = {
        {LBLTIPORAZAO, LBLRAZAOSOCIAL, 0, 0, 3},
        {kit::legenda(f, QStringLiteral("CLASSE")), LBLCLASSE, 0, 4},
        {kit::legenda(f, QStringLiteral("ENDEREÇO")), LBLENDERECO, 1, 0, 3},
        {kit::legenda(f, QStringLiteral("NUMERO")), LBLNUMERO, 1, 4},
        {kit::legenda(f, QStringLiteral("COMPL.")), LBLCOMPLEMENTO, 2, 0},
        {kit::legenda(f, QStringLiteral("BAIRRO")), LBLBAIRRO, 2, 2},
        {kit::legenda(f, QStringLiteral("CEP :")), LBLCEP, 2, 4},
        {kit::legenda(f, QStringLiteral("CIDADE")), LBLCIDADE, 3, 0},
        {kit::legenda(f, legendas.uf), LBLUFDESTINO, 3, 2},
        {kit::legenda(f, legendas.ddd), LBLddd, 3, 4},
        {kit::legenda(f, legendas.telefone), LBLTELEFONE, 4, 0},
        {kit::legenda(f, QStringLiteral("EMAIL")), LBLEMAIL, 4, 2, 3},
        {LBLMOSTRACPF ? LBLMOSTRACPF : kit::legenda(f, legendas.documento), LBLCNPJCPF, 5, 0},
        {LBLMOSTRARG ? LBLMOSTRARG : kit::legenda(f, legendas.inscricao), LBLIERG, 5, 2},
        {kit::legenda(f, legendas.contato), LBLCONTATO_PRINCIPAL, 6, 0, 3},
    };
    auto *g = new QGridLayout(f);
    for (const auto &p : pares) {
        g->addWidget(p.legenda, p.linha, p.coluna);
        g->addWidget(p.valor, p.linha, p.coluna + 1, 1, p.extensao);
    }
    // Row 7 lies below the last pair, in row 6, and takes the spare height so that the pairs stay
    // together at the top.
    g->setRowStretch(7, 1);
    return g;
}

// Leaves the documents and the main contact untouched, so a screen calling it alone must handle
// those labels itself.
void QuadroRazaoSocial::exibirIdentificacao(const db::Linha &a)
{
    LBLTIPORAZAO->show();
    // A type the type table lacks names nothing: not the party shown before.
    LBLTIPORAZAO->setText(a.texto(u"TIPO_RS"));
    // A null RAZAO_SOCIAL clears the name even for a branch. Otherwise a row with CADASTRO
    // "FILIAL" shows NOME_FILIAL, and another row shows RAZAO_SOCIAL.
    if (a.nulo(u"RAZAO_SOCIAL"))
        LBLRAZAOSOCIAL->clear();
    else
        LBLRAZAOSOCIAL->setText(a.texto(u"CADASTRO") == u"FILIAL" ? a.texto(u"NOME_FILIAL") : a.texto(u"RAZAO_SOCIAL"));
    LBLENDERECO->setText(a.texto(u"ENDERECO"));
    LBLNUMERO->setText(a.texto(u"NUMERO"));
    LBLCOMPLEMENTO->setText(a.texto(u"COMPLEMENTO"));
    LBLBAIRRO->setText(a.texto(u"BAIRRO"));
    LBLCIDADE->setText(a.texto(u"CIDADE"));
    LBLTELEFONE->setText(a.texto(u"TELEFONE"));
    LBLUFDESTINO->setText(a.texto(u"UF"));
    LBLEMAIL->setText(a.texto(u"EMAIL"));
    LBLddd->setText(a.texto(u"DDD"));
    LBLCEP->setText(a.texto(u"CEP"));
    LBLCLASSE->setText(a.texto(u"CLASSE"));
}

void QuadroRazaoSocial::exibirRazaoSocial(const db::Linha &a, bool semDocumentosPessoa)
{
    exibirIdentificacao(a);
    const QString classe = a.texto(u"CLASSE");
    // Only the value labels are hidden here; the next row of class "F" or "J" shows them again.
    if (a.nulo(u"CLASSE")) {
        LBLIERG->hide();
        LBLCNPJCPF->hide();
    } else if (classe == u"F" || classe == u"J") {
        const bool fisica = classe == u"F";
        LBLIERG->show();
        LBLCNPJCPF->show();
        // The flag counts for class "F" only: such a row then has both labels visible but empty,
        // while a "J" row still shows IE and CNPJ. Without the flag, "F" gives RG and CPF.
        const bool semDocumentos = fisica && semDocumentosPessoa;
        LBLIERG->setText(semDocumentos ? QString() : a.texto(fisica ? u"RG" : u"IE"));
        LBLCNPJCPF->setText(semDocumentos ? QString() : a.texto(fisica ? u"CPF" : u"CNPJ"));
        // Named captions name the document shown.
        if (LBLMOSTRARG)
            LBLMOSTRARG->setText(fisica ? QStringLiteral("R.G.:") : QStringLiteral("I. E:"));
        if (LBLMOSTRACPF)
            LBLMOSTRACPF->setText(fisica ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    } else {
        // A class that names no document kind: the documents of the party shown
        // before would otherwise stand under this one.
        LBLIERG->clear();
        LBLCNPJCPF->clear();
    }
    // Set here because exibirIdentificacao leaves the contact out; it does not depend on the
    // class.
    LBLCONTATO_PRINCIPAL->setText(a.texto(u"CONTATO_PRINCIPAL"));
}

} // namespace arv::cadastros
