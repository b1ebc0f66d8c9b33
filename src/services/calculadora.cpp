#include "services/calculadora.h"

#include "core/text/numero_texto.h"

#include <cmath>

namespace arv::servicos {

namespace {

using Operacao = Calculadora::Operacao;

const QString kLinhaSubtotal = QStringLiteral("SUBTOTAL ");
const QString kLinhaTraco = QStringLiteral("------------------");
const QString kLinhaTotal = QStringLiteral("TOTAL >> ");

// The five operation keys: panel word, operation name and the sign that leads
// the entry on the tape.
struct Chave {
    Operacao op;
    const char16_t *palavra;
    const char16_t *nome;
    const char16_t *sinal;
};
constexpr Chave kChaves[] = {
    {Operacao::Somar, u"SOMAR", u"SOMANDO VALORES", u"+"},
    {Operacao::Subtrair, u"SUBTRAIR", u"SUBTRAINDO VALORES", u"-"},
    {Operacao::Multiplicar, u"MULTIPLICAR", u"MULTIPLICANDO VALORES", u"*"},
    {Operacao::Dividir, u"DIVIDIR", u"DIVIDINDO VALORES", u"/"},
    {Operacao::Porcentagem, u"PORCENTAGEM", u"PORCENTAGEM DE VALORES", u"%"},
};

const Chave *chaveDe(Operacao op)
{
    for (const Chave &c : kChaves)
        if (c.op == op)
            return &c;
    return nullptr;
}

QString texto(double v)
{
    return texto::textoNumeroGeral(v);
}

std::optional<double> finito(double r)
{
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

// base op valor for the four arithmetic operations; none when the result leaves
// the range of the numbers.
std::optional<double> aplicar(double base, Operacao op, double valor)
{
    switch (op) {
    case Operacao::Somar: return finito(base + valor);
    case Operacao::Subtrair: return finito(base - valor);
    case Operacao::Multiplicar: return finito(base * valor);
    case Operacao::Dividir: return finito(base / valor);
    case Operacao::Porcentagem:
    case Operacao::Nenhuma: break;
    }
    return base;
}

// A desk calculator's "%": the percentage of the base, joined to it by the
// operation before; a division by a percentage divides by its fraction.
std::optional<double> porcentagem(double base, Operacao antes, double percentual)
{
    const double parte = base * percentual / 100;
    switch (antes) {
    case Operacao::Somar: return finito(base + parte);
    case Operacao::Subtrair: return finito(base - parte);
    case Operacao::Dividir: return finito(base * 100 / percentual);
    case Operacao::Multiplicar:
    case Operacao::Porcentagem:
    case Operacao::Nenhuma: break;
    }
    return finito(parte);
}

} // namespace

QString Calculadora::nomeDe(Operacao op)
{
    const Chave *c = chaveDe(op);
    return c ? QString::fromUtf16(c->nome) : QString();
}

QString Calculadora::palavraDe(Operacao op)
{
    const Chave *c = chaveDe(op);
    return c ? QString::fromUtf16(c->palavra) : QString();
}

QString Calculadora::sinalDe(Operacao op)
{
    const Chave *c = chaveDe(op);
    return c ? QString::fromUtf16(c->sinal) : QString();
}

Calculadora::Operacao Calculadora::operacaoAtual() const
{
    for (const Chave &c : kChaves)
        if (nomeOperacao_ == QStringView(c.nome))
            return c.op;
    return Operacao::Nenhuma;
}

double Calculadora::valorEntrada() const
{
    // All the digits as one whole number, then scaled once: at most 15 digits are
    // exact, so 0,1 is the number nearest a tenth and 1234,56 the nearest to itself.
    double digitos = 0;
    double escala = 1;
    bool fracao = false;
    for (QChar c : entrada_) {
        if (c == kSeparador) {
            fracao = true;
            continue;
        }
        digitos = digitos * 10 + (c.unicode() - u'0');
        if (fracao)
            escala *= 10;
    }
    return digitos / escala;
}

qsizetype Calculadora::digitosEntrada() const
{
    return entrada_.size() - entrada_.count(kSeparador);
}

std::optional<double> Calculadora::lerSubtotal() const
{
    if (subtotal_.isEmpty())
        return std::nullopt;
    return texto::lerNumeroGeral(subtotal_);
}

void Calculadora::escreverSubtotal(std::optional<double> v)
{
    subtotal_ = v ? texto(*v) : QString();
}

Calculadora::Aviso Calculadora::digito(int d)
{
    if (d < 0 || d > 9 || digitosEntrada() >= kMaximoDigitos)
        return Aviso::Nenhum;
    const Aviso aviso = totalMostrado_ && d >= 1 && d <= 7 ? Aviso::TecleLimpar : Aviso::Nenhum;
    entrada_.append(QChar(u'0' + d));
    return aviso;
}

Calculadora::Aviso Calculadora::ponto()
{
    if (entrada_.contains(kSeparador) || digitosEntrada() >= kMaximoDigitos)
        return Aviso::Nenhum;
    if (entrada_.isEmpty())
        entrada_ = QStringLiteral("0");
    entrada_.append(kSeparador);
    return Aviso::Nenhum;
}

Calculadora::Aviso Calculadora::operacao(Operacao op)
{
    if (op == Operacao::Dividir)
        return dividir();
    if (op == Operacao::Nenhuma)
        return Aviso::Nenhum;
    if (!totalMostrado_) {
        palavra_ = palavraDe(op);
        nomeOperacao_ = nomeDe(op);
        fita_ << sinalDe(op) + entrada_;
        const Aviso aviso = calcularSubtotal();
        if (op != Operacao::Porcentagem)
            aritmetica_ = op;
        return aviso;
    }
    // After a total the key takes no entry: it starts over.
    switch (op) {
    case Operacao::Somar:
    case Operacao::Porcentagem:
        limparCampos();
        totalMostrado_ = false;
        break;
    case Operacao::Subtrair:
    case Operacao::Multiplicar:
        limpa();
        break;
    default: break;
    }
    return Aviso::Nenhum;
}

Calculadora::Aviso Calculadora::dividir()
{
    if (!subtotal_.isEmpty() && totalMostrado_) {
        // The shown total becomes the running subtotal of the next "=".
        nomeOperacao_ = nomeDe(Operacao::Dividir);
        aritmetica_ = Operacao::Dividir;
        return Aviso::Nenhum;
    }
    if (subtotal_.isEmpty() && entrada_.isEmpty())
        return Aviso::Nenhum;
    palavra_ = palavraDe(Operacao::Dividir);
    nomeOperacao_ = nomeDe(Operacao::Dividir);
    fita_ << sinalDe(Operacao::Dividir) + entrada_;
    const Aviso aviso = calcularSubtotal();
    aritmetica_ = Operacao::Dividir;
    return aviso;
}

Calculadora::Aviso Calculadora::calcularSubtotal()
{
    Aviso aviso = Aviso::Nenhum;
    const bool digitada = !entrada_.isEmpty();
    ultimo_ = valorEntrada();
    std::optional<double> corrente = lerSubtotal();
    const Operacao op = operacaoAtual();

    if (op == Operacao::Porcentagem) {
        // The number typed as a percentage of the running subtotal, or of the
        // first number; with neither, the number is the first one. A zero
        // percentage changes nothing.
        const std::optional<double> base = corrente ? corrente : primeiro_;
        if (!base) {
            if (digitada)
                primeiro_ = ultimo_;
        } else if (ultimo_ != 0) {
            if (auto r = porcentagem(*base, aritmetica_, ultimo_))
                corrente = r;
            else
                aviso = Aviso::ForaDoLimite;
        }
    } else if (op != Operacao::Nenhuma) {
        if (!corrente && !primeiro_) {
            // The first number is taken as typed, whatever key follows it.
            if (digitada)
                primeiro_ = ultimo_;
        } else if (op == Operacao::Dividir && ultimo_ == 0) {
            // A zero divisor is skipped.
        } else if (auto r = aplicar(corrente ? *corrente : *primeiro_, op, ultimo_)) {
            corrente = r;
        } else {
            aviso = Aviso::ForaDoLimite;
        }
    }

    escreverSubtotal(corrente);
    if (corrente && primeiro_)
        fita_ << kLinhaSubtotal << subtotal_ << kLinhaTraco << QString() << subtotal_;
    entrada_.clear();
    return aviso;
}

Calculadora::Aviso Calculadora::igual()
{
    totalMostrado_ = true;
    return calcularTotal();
}

Calculadora::Aviso Calculadora::calcularTotal()
{
    Aviso aviso = Aviso::Nenhum;
    const std::optional<double> corrente = lerSubtotal();
    const Operacao op = operacaoAtual();
    const std::optional<double> base = corrente ? corrente : primeiro_;
    std::optional<double> novo;

    switch (op) {
    case Operacao::Somar:
    case Operacao::Subtrair:
        ultimo_ = valorEntrada();
        fita_ << sinalDe(op) + entrada_;
        novo = aplicar(base.value_or(0), op, ultimo_);
        if (!novo)
            aviso = Aviso::ForaDoLimite;
        break;
    case Operacao::Multiplicar:
    case Operacao::Dividir: {
        const bool digitada = !entrada_.isEmpty();
        ultimo_ = valorEntrada();
        fita_ << sinalDe(op) + entrada_;
        if (!base) {
            // Nothing to apply the number to: the total stays.
        } else if (!digitada || (op == Operacao::Dividir && ultimo_ == 0)) {
            // An empty entry, or a zero divisor, applies nothing.
            novo = base;
        } else if (!(novo = aplicar(*base, op, ultimo_))) {
            aviso = Aviso::ForaDoLimite;
        }
        break;
    }
    case Operacao::Porcentagem:
        // The "%" step already applied the percentage: the total is its result,
        // not the percentage taken once more. The entry is not read.
        novo = base;
        break;
    case Operacao::Nenhuma: break;
    }
    if (novo)
        totalValor_ = *novo;

    totalTexto_ = texto(totalValor_);
    subtotal_ = totalTexto_;
    fita_ << QStringLiteral("=") + totalTexto_;
    entrada_.clear();
    primeiro_.reset();
    fita_ << kLinhaTotal << totalTexto_;
    houveTotal_ = true;
    return aviso;
}

void Calculadora::limparCampos()
{
    entrada_.clear();
    totalTexto_.clear();
    subtotal_.clear();
    nomeOperacao_.clear();
    aritmetica_ = Operacao::Nenhuma;
    ultimo_ = 0;
    totalValor_ = 0;
}

void Calculadora::ce()
{
    fita_.clear();
    subtotal_.clear();
    ultimo_ = 0;
    totalValor_ = 0;
    primeiro_.reset();
    if (totalMostrado_)
        limpa();
    else
        entrada_.clear();
}

void Calculadora::limpa()
{
    ultimo_ = 0;
    totalValor_ = 0;
    primeiro_.reset();
    limparCampos();
    totalMostrado_ = false;
    fita_.clear();
}

} // namespace arv::servicos
